#pragma once

// The game's running count of the characters it has printed into its pane. When the count
// would pass the pane's limit, the next print replaces the whole text instead of being
// appended, and the count starts again from that print.

#include <cstddef>

namespace moxtrel::standin {

constexpr std::size_t PaneTextLimit = 32767;

class PrintCount {
public:
    // Counts a print of `length` characters; true when it must replace the whole pane.
    bool Add(std::size_t length)
    {
        count_ += length;
        if (count_ <= PaneTextLimit)
            return false;
        count_ = length;
        return true;
    }
    void Reset() { count_ = 0; }

private:
    std::size_t count_ = 0;
};

} // namespace moxtrel::standin
