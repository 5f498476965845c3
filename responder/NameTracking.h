#pragma once

#include "responder/Form1Data.h"

#include <string>

namespace moxtrel {

constexpr char kMapLoadLine[] = "Loading dll file cgame.";

// Takes UserName from the game's reply to "name", whose marker starts the line. Only the
// reply tells the name for certain: a name can't hold '"', which closes it.
void TrackPlayerName(Form1Data& data, const std::string& line);

// Whether the line is shaped as a rename of the known name: the name as the console
// shows it, then " renamed to ", at the line's start. Any name may hold " renamed to "
// itself, so the new name is the game's to tell, asked with the name query.
bool IsOwnRename(const Form1Data& data, const std::string& line);

// The whole line is the one the game prints when its client module loads.
bool IsMapLoadLine(const std::string& line);

} // namespace moxtrel
