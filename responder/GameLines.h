#pragma once

#include <optional>
#include <string>

// The game's lines about players, in the shapes the game prints them: the names whole,
// their colour codes removed as the console removes them. The player is matched by the
// tracked name as the console shows it. A line in a chat form ("Joe: ...") is none of
// them, and a name that shows nothing is no name.
namespace moxtrel {

constexpr char kEnteredTrigger[] = " entered the game";
constexpr char kConnectedTrigger[] = " connected";

// "<player> has become engaged in a duel with <other>!" or
// "<other> has become engaged in a duel with <player>!", read in that order: the other
// player's name.
std::optional<std::string> DuelStartedWith(const std::string& line, const std::string& userName);
// "<player> has defeated <other>!", the player's name found without regard to case.
std::optional<std::string> DuelWonAgainst(const std::string& line, const std::string& userName);
// "<other> has defeated <player>!", likewise.
std::optional<std::string> DuelLostTo(const std::string& line, const std::string& userName);

// "<name> connected" or "<name> entered the game": the line ends with its trigger and the
// rest is the name, so each line is one arrival.
struct ArrivalLine {
    std::string name;
    bool connected; // otherwise entered the game
};
std::optional<ArrivalLine> ArrivalOf(const std::string& line);

// "<player> died.": the game cuts the name to its first kDeathNameBytes bytes, colour
// codes counted, before it prints it.
constexpr std::size_t kDeathNameBytes = 29;
bool IsDeathOf(const std::string& line, const std::string& userName);

// The whole line the game prints when its client module loads: the player's own map load.
constexpr char kMapLoadLine[] = "Loading dll file cgame.";
inline bool IsMapLoadLine(const std::string& line)
{
    return line == kMapLoadLine;
}

} // namespace moxtrel
