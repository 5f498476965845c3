#pragma once

#include <array>
#include <string>

namespace moxtrel {

constexpr int kRuleCount = 7;

// The rules by number: rule n is row n - 1 of the rule table.
enum RuleNumber : int {
    kNoRule = 0,
    kStartOfDuel = 1,
    kDuelWon,
    kDuelLost,
    kGreeting,
    kSelfEntered,
    kGameOver,
    kSelfDeath,
};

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
    {kStartOfDuel, "Start of Duel", "enabled1", "txt1", "true", "Good luck, %n."},
    {kDuelWon, "Duel Ended (won)", "enabled2", "txt2", "true", "Good fight, %n!"},
    {kDuelLost, "Duel Ended (lost)", "enabled3", "txt3", "true", "Nice job, %n!"},
    {kGreeting, "Greeting", "enabled4", "txt4", "false", "Hi, %n!"},
    {kSelfEntered, "Self Entered Game", "enabled5", "txt5", "false", "Hey Everyone!"},
    {kGameOver, "Game Over", "enabled6", "txt6", "true", "Good Game!"},
    {kSelfDeath, "Self Death", "enabled7", "txt7", "false", "Oops!"},
}};

constexpr char kSwitchOn[] = "true";
constexpr char kSwitchOff[] = "false";

// A switch counts as on only when it holds exactly "true".
inline bool IsSwitchOn(const std::string& value)
{
    return value == kSwitchOn;
}

} // namespace moxtrel
