#pragma once

#include <array>
#include <string>

namespace moxtrel {

constexpr int kRuleCount = 7;

// One row of the rule table: rule n is row n - 1 of the rule list.
struct RuleRow {
    int number;
    const char* label;
    const char* switchKey;   // its key in the settings store
    const char* templateKey; // its key in the settings store
    const char* defaultSwitch;
    const char* defaultTemplate;
};

inline constexpr std::array<RuleRow, kRuleCount> kRuleTable{{
    {1, "Start of Duel", "enabled1", "txt1", "true", "Good luck, %n."},
    {2, "Duel Ended (won)", "enabled2", "txt2", "true", "Good fight, %n!"},
    {3, "Duel Ended (lost)", "enabled3", "txt3", "true", "Nice job, %n!"},
    {4, "Greeting", "enabled4", "txt4", "false", "Hi, %n!"},
    {5, "Self Entered Game", "enabled5", "txt5", "false", "Hey Everyone!"},
    {6, "Game Over", "enabled6", "txt6", "true", "Good Game!"},
    {7, "Self Death", "enabled7", "txt7", "false", "Oops!"},
}};

constexpr char kSwitchOn[] = "true";
constexpr char kSwitchOff[] = "false";

// A switch counts as on only when it holds exactly "true".
inline bool IsSwitchOn(const std::string& value)
{
    return value == kSwitchOn;
}

} // namespace moxtrel
