#pragma once

#include "responder/RuleTable.h"

#include <array>
#include <string>

namespace moxtrel {

// The rule table's switches and templates, as the rule editor and the settings store write
// them and the rules read them. Every rule reads a field at the moment it needs it.
struct Form1Data {
    std::array<std::string, kRuleCount> switches;  // rule n at n - 1, stored as "enabled<n>"
    std::array<std::string, kRuleCount> templates; // rule n at n - 1, stored as "txt<n>"

    std::string& SwitchOf(int rule) { return switches.at(rule - 1); }
    std::string& TemplateOf(int rule) { return templates.at(rule - 1); }
};

} // namespace moxtrel
