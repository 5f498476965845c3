#include "responder/GameLines.h"

#include "consolebridge/ConsoleText.h"
#include "responder/ChatForm.h"
#include "responder/TextOps.h"

namespace moxtrel {

namespace {

constexpr char kEngaged[] = " has become engaged in a duel with ";
constexpr char kDefeated[] = " has defeated ";
constexpr char kDied[] = " died.";
constexpr char kBang[] = "!";

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A name that shows something, else nothing.
std::optional<std::string> Named(std::string name)
{
    if (ShowsNothing(name))
        return std::nullopt;
    return name;
}

// "<player><phrase><other>!": the other name between, compared in `compared`, a form of
// the line of the same length (lowered, or the line itself).
std::optional<std::string> PlayerFirst(
    const std::string& line, const std::string& compared, const std::string& playerThenPhrase)
{
    if (!text::StartsWith(compared, playerThenPhrase) || !EndsWith(compared, kBang) ||
        compared.size() < playerThenPhrase.size() + 1)
        return std::nullopt;
    return Named(line.substr(playerThenPhrase.size(), line.size() - playerThenPhrase.size() - 1));
}

// "<other><phrase><player>!": the other name in front, which holds no chat form's ": ".
std::optional<std::string> PlayerLast(
    const std::string& line, const std::string& compared, const std::string& phraseThenPlayer)
{
    const std::string end = phraseThenPlayer + kBang;
    if (!EndsWith(compared, end))
        return std::nullopt;
    const std::size_t phraseAt = line.size() - end.size();
    if (IsSpokenBefore(line, phraseAt))
        return std::nullopt;
    return Named(line.substr(0, phraseAt));
}

} // namespace

std::optional<std::string> DuelStartedWith(const std::string& line, const std::string& userName)
{
    const std::string user = WithoutColourCodes(userName);
    if (std::optional<std::string> other = PlayerFirst(line, line, user + kEngaged))
        return other;
    return PlayerLast(line, line, kEngaged + user);
}

std::optional<std::string> DuelWonAgainst(const std::string& line, const std::string& userName)
{
    return PlayerFirst(line, text::ToLower(line), text::ToLower(WithoutColourCodes(userName) + kDefeated));
}

std::optional<std::string> DuelLostTo(const std::string& line, const std::string& userName)
{
    return PlayerLast(line, text::ToLower(line), text::ToLower(kDefeated + WithoutColourCodes(userName)));
}

std::optional<ArrivalLine> ArrivalOf(const std::string& line)
{
    for (const char* trigger : {kEnteredTrigger, kConnectedTrigger}) {
        if (!EndsWith(line, trigger))
            continue;
        const std::size_t triggerAt = line.size() - std::char_traits<char>::length(trigger);
        if (IsSpokenBefore(line, triggerAt))
            return std::nullopt;
        std::optional<std::string> name = Named(line.substr(0, triggerAt));
        if (!name)
            return std::nullopt;
        return ArrivalLine{*name, trigger == kConnectedTrigger};
    }
    return std::nullopt;
}

bool IsDeathOf(const std::string& line, const std::string& userName)
{
    // The console removes the colour codes of what the game printed, a code the cut
    // split included.
    return line == WithoutColourCodes(userName.substr(0, kDeathNameBytes) + kDied);
}

} // namespace moxtrel
