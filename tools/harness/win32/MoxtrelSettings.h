#pragma once

// The companion's per-user settings as the registry holds them: HKCU\Software\moxtrel,
// values under its "save" key. Tests start from a known store and read what was left.

#include <string>

namespace moxtrel::testsupport {

// Deletes HKCU\Software\moxtrel with everything under it; true when it is gone.
bool ResetMoxtrelSettings();
void WriteMoxtrelSetting(const std::string& key, const std::string& value);
// Empty when the key is absent, as the program itself reads it.
std::string ReadMoxtrelSetting(const std::string& key);
// Whether the value exists at all, which an empty read cannot tell.
bool HasMoxtrelSetting(const std::string& key);

} // namespace moxtrel::testsupport
