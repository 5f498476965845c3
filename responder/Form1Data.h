#pragma once

#include "responder/RuleTable.h"

#include <array>
#include <string>

namespace moxtrel {

// The main window's hidden and visible text fields that the rules read and the editor
// and the settings store write. Every handler reads a field at the moment it needs it.
struct Form1Data {
    std::string UserName = "Padawan";
    // The name came from the game's reply or the player's typing, not from start-up: the
    // game's default name is carried by many players on a server.
    bool UserNameGiven = false;
    std::array<std::string, kRuleCount> Enabled;   // Enabled1..Enabled7
    std::array<std::string, kRuleCount> txtToSend; // txtToSend1..txtToSend7

    std::string& EnabledOf(int rule) { return Enabled.at(rule - 1); }
    std::string& TemplateOf(int rule) { return txtToSend.at(rule - 1); }
};

// Whether the rules may take UserName for the player: given by the game or the player,
// and showing something. Until then no rule that concerns the player answers.
bool IsUserNameKnown(const Form1Data& data);

} // namespace moxtrel
