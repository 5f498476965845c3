#pragma once

#include "responder/ScannerRow.h"

#include <iterator>

namespace moxtrel {

// The scanners, scanner 1 first. The window hosts one control per row, in this order, and
// the controller has the responder run each control's row on its events; a line reaches
// the scanners in this order too.
inline constexpr ScannerRow kChatScanners[] = {
    {true, true, {kNoRule, kNoRule, kNoRule}},
    {false, false, {kSelfDeath, kGreeting, kStartOfDuel}},
    {true, false, {kNoRule, kNoRule, kNoRule}},
    {true, false, {kNoRule, kNoRule, kNoRule}},
    {false, false, {kSelfEntered, kNoRule, kNoRule}},
    {false, false, {kDuelWon, kDuelLost, kGameOver}},
};

constexpr int kChatScannerCount = static_cast<int>(std::size(kChatScanners));

} // namespace moxtrel
