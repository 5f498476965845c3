#pragma once

#include "platform/SettingsStore.h"

namespace moxtrel::win32 {

// The per-user store on Windows: HKEY_CURRENT_USER\Software\<application>\<section>,
// one string value per key. Values come back byte for byte.
class RegistrySettingsStore final : public SettingsStore {
public:
    std::string ReadSetting(
        const std::string& application, const std::string& section, const std::string& key) override;
    void WriteSetting(const std::string& application, const std::string& section, const std::string& key,
        const std::string& value) override;

    static std::string KeyPath(const std::string& application, const std::string& section);
};

} // namespace moxtrel::win32
