#pragma once

#include "responder/Form1Data.h"

#include <string>

namespace moxtrel {

constexpr char kNameQuery[] = "name";
constexpr char kReloadLine[] = "Loading dll file cgame.";

// Keeps UserName current from one console line: the game's reply to "name", then a
// rename of the current name. Changes UserName at most twice.
void TrackPlayerName(Form1Data& data, const std::string& line);

// The whole line is the one the game prints when its client module loads.
bool IsReloadLine(const std::string& line);

} // namespace moxtrel
