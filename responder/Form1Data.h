#pragma once

#include "responder/RuleTable.h"

#include <array>
#include <string>

namespace moxtrel {

// The rule table's switches and templates, as the rule editor and the settings store write
// them and the rules read them. Every rule reads a field at the moment it needs it.
struct Form1Data {
    std::array<std::string, kRuleCount> Enabled;   // Enabled1..Enabled7
    std::array<std::string, kRuleCount> txtToSend; // txtToSend1..txtToSend7

    std::string& EnabledOf(int rule) { return Enabled.at(rule - 1); }
    std::string& TemplateOf(int rule) { return txtToSend.at(rule - 1); }
};

} // namespace moxtrel
