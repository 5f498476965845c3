#pragma once

#include "platform/SettingsStore.h"

#include <map>
#include <string>

namespace moxtrel {

// The per-user store on Linux: one file per application, "<directory>/<application>.ini",
// with "[section]" headers and "key=value" lines. Values come back byte for byte: a
// backslash, control characters and bytes that would end a line are escaped, and
// nothing is trimmed. A write replaces the whole file through a temporary one, so a
// crash never leaves half a file; a missing or unreadable file reads as empty values.
class FileSettingsStore final : public SettingsStore {
public:
    explicit FileSettingsStore(std::string directory);

    // $XDG_CONFIG_HOME, else ~/.config.
    static std::string DefaultDirectory();

    std::string ReadSetting(
        const std::string& application, const std::string& section, const std::string& key) override;
    void WriteSetting(const std::string& application, const std::string& section, const std::string& key,
        const std::string& value) override;

private:
    using Sections = std::map<std::string, std::map<std::string, std::string>>;

    std::string PathOf(const std::string& application) const;
    static Sections Parse(const std::string& contents);
    static std::string Format(const Sections& sections);

    std::string directory_;
};

} // namespace moxtrel
