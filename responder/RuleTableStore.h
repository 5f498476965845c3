#pragma once

#include "platform/SettingsStore.h"
#include "responder/Form1Data.h"

namespace moxtrel {

constexpr char kSettingsApplication[] = "moxtrel";
constexpr char kSettingsSection[] = "save";

// Reads the seven switches and seven templates, in key order, then gives every field
// that came back empty its rule's default.
void LoadRuleTable(SettingsStore& store, Form1Data& data);
// Writes all fourteen fields, in key order, exactly as they stand.
void SaveRuleTable(SettingsStore& store, Form1Data& data);

} // namespace moxtrel
