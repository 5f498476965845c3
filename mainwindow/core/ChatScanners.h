#pragma once

#include "responder/Responder.h"
#include "responder/RuleTable.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <string>

namespace moxtrel {

// The most rules one scanner's handler tries.
constexpr std::size_t kMostRulesPerScanner = 3;

// One hidden ChatScan control: the responder's handler for its events, and the rules that
// handler tries, in its order (kNoRule fills the rest). A handler without rules tracks the
// player's name.
struct ChatScannerRow {
    void (Responder::*handler)(const std::string& line);
    std::array<int, kMostRulesPerScanner> rules;
};

// The scanners, scanner 1 first. The window hosts one control per row, in this order,
// and the controller hands each control's events to its row's handler; a line reaches
// the scanners in this order too.
inline constexpr ChatScannerRow kChatScanners[] = {
    {&Responder::OnChatScan1, {kNoRule, kNoRule, kNoRule}}, // and the name query on a map load or a rename
    {&Responder::OnChatScan2, {kSelfDeath, kGreeting, kStartOfDuel}},
    {&Responder::OnChatScan3, {kNoRule, kNoRule, kNoRule}},
    {&Responder::OnChatScan4, {kNoRule, kNoRule, kNoRule}},
    {&Responder::OnChatScan5, {kSelfEntered, kNoRule, kNoRule}},
    {&Responder::OnChatScan6, {kDuelWon, kDuelLost, kGameOver}},
};

constexpr int kChatScannerCount = static_cast<int>(std::size(kChatScanners));

} // namespace moxtrel
