/*
 * Implements the settings interface with a map keyed by application, section and key, beside a
 * list of calls that grows until ClearAccesses empties it.
 */
#pragma once

#include "platform/SettingsStore.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace moxtrel {

// A settings store in memory that also records every read and write, in order.
class MemorySettingsStore final : public SettingsStore {
public:
    // For a read, value is what was returned, so an absent key shows as empty text.
    struct Access {
        bool write;
        std::string application, section, key, value;
    };

    std::string ReadSetting(
        const std::string& application, const std::string& section, const std::string& key) override;
    void WriteSetting(const std::string& application, const std::string& section, const std::string& key,
        const std::string& value) override;

    const std::vector<Access>& Accesses() const { return accesses_; }
    // Stored values stay, so earlier setup calls can be dropped from the list without losing their
    // effect.
    void ClearAccesses() { accesses_.clear(); }

private:
    std::map<std::tuple<std::string, std::string, std::string>, std::string> values_;
    std::vector<Access> accesses_;
};

} // namespace moxtrel
