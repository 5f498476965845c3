#pragma once

#include "consolebridge/JAConsole.h"

#include <cstddef>
#include <string>
#include <vector>

namespace moxtrel {

// Turns the readings of the console's output pane into its new complete lines, each once
// and in order. It remembers where the last reading ended (its length and a short tail
// of its text there) and where its last complete line ended, so a reading that continues
// the text yields what came after; one that does not (the game replaced its whole text
// past 32,767 characters, or it was cleared and printed to again) yields the lines of the
// whole new text, and a cleared pane nothing. A piece without its line break waits for
// the reading that completes it. The stream starts at the first reading that found the
// console and answered: nothing printed before it is ever yielded.
class ConsoleLineReader {
public:
    // How much of the text at the end of the last reading is remembered to recognise it.
    static constexpr std::size_t kTailChars = 64;

    // Whether a reading of this pane with this length needs the whole text: only when it
    // may hold something new.
    bool WantsText(WindowHandle pane, std::size_t length) const;

    // The lines new in this reading. Once the stream has started, a console that appears
    // (or a new one in place of the old) yields its last complete line alone, and one that
    // disappears one empty line. A reading that did not answer yields nothing and changes
    // nothing.
    std::vector<std::string> Take(const JAConsole::PaneReading& reading);

private:
    bool Continues(const std::string& text) const;
    void Remember(const std::string& text, std::size_t consumed);

    bool started_ = false;
    WindowHandle pane_ = 0;
    std::size_t length_ = 0;   // of the last text read, in the reading's own unit
    std::string tail_;         // the last text's final kTailChars (or fewer) characters
    std::size_t consumed_ = 0; // where the last text's last complete line ended
};

} // namespace moxtrel
