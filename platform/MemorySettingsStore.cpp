/*
 * Serves reads and writes from a map and appends each call to the access list, reads of absent
 * keys included.
 */
#include "platform/MemorySettingsStore.h"

namespace moxtrel {

std::string MemorySettingsStore::ReadSetting(
    const std::string& application, const std::string& section, const std::string& key)
{
    // Uses find because operator[] would create an empty entry for each absent key that is read.
    auto it = values_.find({application, section, key});
    std::string value = it == values_.end() ? std::string() : it->second;
    accesses_.push_back({false, application, section, key, value});
    return value;
}

void MemorySettingsStore::WriteSetting(
    const std::string& application, const std::string& section, const std::string& key, const std::string& value)
{
    values_[{application, section, key}] = value;
    accesses_.push_back({true, application, section, key, value});
}

} // namespace moxtrel
