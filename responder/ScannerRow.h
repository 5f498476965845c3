#pragma once

#include "responder/RuleTable.h"

#include <array>
#include <cstddef>

namespace moxtrel {

// The most rules one scanner runs.
constexpr std::size_t kMostRulesPerScanner = 3;

// What one scanner does with each line it reports: first the player's name, then its
// rules, in order (kNoRule fills the rest); a rule may end the run.
struct ScannerRow {
    bool tracksName;     // takes the name from the game's reply
    bool followsMapLoad; // a map load, or the player's own rename, asks the game for the name
    std::array<int, kMostRulesPerScanner> rules;
};

} // namespace moxtrel
