#pragma once

#include <string>

namespace moxtrel {

// A per-user store of text values addressed by application, section and key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The stored value, or empty text when the application, section or key is absent.
    virtual std::string ReadSetting(
        const std::string& application, const std::string& section, const std::string& key) = 0;
    // Stores the value exactly, creating what is missing and replacing an earlier value.
    virtual void WriteSetting(const std::string& application, const std::string& section, const std::string& key,
        const std::string& value) = 0;
};

} // namespace moxtrel
