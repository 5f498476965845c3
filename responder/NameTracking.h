#pragma once

#include "responder/Form1Data.h"

#include <string>

namespace moxtrel {

constexpr char kNameQuery[] = "name";
constexpr char kReloadLine[] = "Loading dll file cgame.";

// Keeps UserName current from one console line: the game's reply to "name", then a
// rename of the current name. Only lines in the game's own form count, so that chat
// cannot take over the name: the reply's marker starts the line, and a rename is the
// known name followed by " renamed to " at the line's start. Changes UserName at most
// twice.
void TrackPlayerName(Form1Data& data, const std::string& line);

// The whole line is the one the game prints when its client module loads.
bool IsReloadLine(const std::string& line);

} // namespace moxtrel
