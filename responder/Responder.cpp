#include "responder/Responder.h"

#include "consolebridge/ConsoleText.h"
#include "responder/GameLines.h"
#include "responder/MatchEndLines.h"
#include "responder/NameTracking.h"
#include "responder/TextOps.h"

#include <optional>

namespace moxtrel {

namespace {

constexpr char kSayPrefix[] = "say ";
constexpr char kBow[] = "\\bow";
constexpr char kOtherName[] = "%n";
constexpr char kOwnName[] = "%s";

// Everyone else's arrival lines come with the player's own; the greeting waits for them.
constexpr double kSelfEnteredDelay = 3.0;
// The lines of one match's end come within this of the first; a match that ends later is
// another, after a map load and a whole match.
constexpr double kOneMatchEnd = 10.0;

// An answer naming the other player is not sent without a name to put in it.
bool HasOtherName(const std::string& name)
{
    return !ShowsNothing(CommandSafeName(name));
}

// A message of blanks alone says nothing: its bare "say " would take the server's
// second for nothing.
std::optional<std::string> SayCommand(const std::string& message)
{
    if (message.find_first_not_of(" \t") == std::string::npos)
        return std::nullopt;
    return kSayPrefix + message;
}

} // namespace

std::string CommandSafeName(const std::string& name)
{
    std::string safe;
    safe.reserve(name.size());
    for (char c : name) {
        if (c != ';' && c != '"' && c != '\r' && c != '\n')
            safe += c;
    }
    return safe;
}

std::string FillTemplate(const std::string& templ, const std::string& otherName, const std::string& ownName)
{
    const std::string other = CommandSafeName(otherName);
    const std::string own = CommandSafeName(ownName);
    std::string filled;
    filled.reserve(templ.size());
    for (std::size_t i = 0; i < templ.size(); ++i) {
        if (templ.compare(i, 2, kOtherName) == 0) {
            filled += other;
            ++i;
        } else if (templ.compare(i, 2, kOwnName) == 0) {
            filled += own;
            ++i;
        } else {
            filled += templ[i];
        }
    }
    return filled;
}

Responder::Responder(Form1Data& data, Clock& clock, Outbox& outbox)
    : data_(data)
    , clock_(clock)
    , outbox_(outbox)
{
}

bool Responder::IsOn(int rule) const
{
    // Every rule here concerns the player, so none answers before the player's name is known.
    return !data_.AnswersPaused && IsSwitchOn(data_.Enabled.at(rule - 1)) && IsUserNameKnown(data_);
}

void Responder::Say(const std::string& message)
{
    if (const std::optional<std::string> command = SayCommand(message))
        outbox_.Answer(*command);
}

void Responder::SendNameQuery()
{
    outbox_.AskName();
}

void Responder::OnChatScan1(const std::string& line)
{
    TrackPlayerName(data_, line);
    if (IsReloadLine(line))
        arrivals_.OwnMapLoad(clock_.Seconds());
    else if (!IsOwnRename(data_, line))
        return;
    // The game tells the name; a renamed player keeps the old one until then.
    SendNameQuery();
}

void Responder::OnChatScan3(const std::string& line)
{
    TrackPlayerName(data_, line);
}

void Responder::OnChatScan4(const std::string& line)
{
    TrackPlayerName(data_, line);
}

void Responder::OnChatScan2(const std::string& line)
{
    SelfDeath(line);
    Greeting(line);
    DuelStart(line);
}

void Responder::OnChatScan5(const std::string& line)
{
    GreetOthersAfterOwnArrival(line);
}

void Responder::OnChatScan6(const std::string& line)
{
    DuelEnd(line);
    GameOver(line);
}

void Responder::SelfDeath(const std::string& line)
{
    if (IsOn(kSelfDeath) && IsDeathOf(line, data_.UserName))
        Say(data_.TemplateOf(kSelfDeath)); // no placeholder is replaced
}

void Responder::Greeting(const std::string& line)
{
    if (!IsOn(kGreeting))
        return;
    const std::optional<ArrivalLine> arrival = ArrivalOf(line);
    if (!arrival)
        return;
    data_.PersonName = arrival->name;
    if (data_.PersonName == WithoutColourCodes(data_.UserName) || !HasOtherName(data_.PersonName))
        return; // the user's own arrival is never greeted
    // One arrival shows "connected" and then "entered the game", and every map change
    // announces everyone again: only the first line of an arrival is greeted.
    const double now = clock_.Seconds();
    const bool greeted = arrival->connected ? arrivals_.GreetConnected(data_.PersonName, now)
                                            : arrivals_.GreetEntered(data_.PersonName, now);
    if (greeted)
        Say(FillTemplate(data_.TemplateOf(kGreeting), data_.PersonName, data_.UserName));
}

void Responder::DuelStart(const std::string& line)
{
    if (!IsOn(kStartOfDuel))
        return;
    // One line, one duel: the player first, else the player last.
    const std::optional<std::string> other = DuelStartedWith(line, data_.UserName);
    if (!other)
        return;
    data_.PersonName = *other;
    BowAndWishLuck();
}

void Responder::BowAndWishLuck()
{
    if (!HasOtherName(data_.PersonName))
        return; // neither bow nor wish to nobody
    const std::string message = FillTemplate(data_.TemplateOf(kStartOfDuel), data_.PersonName, data_.UserName);
    // Two commands, each its own entry; the bow never reaches the server's guard, so the
    // wish follows it at once.
    outbox_.Answer(kBow);
    Say(message);
}

void Responder::GreetOthersAfterOwnArrival(const std::string& line)
{
    if (!IsOn(kSelfEntered) || line != WithoutColourCodes(data_.UserName) + kEnteredTrigger)
        return;
    outbox_.AnswerAfter(kSelfEnteredDelay, [this]() -> std::optional<std::string> {
        // Read only when due: the user or other lines may have changed them meanwhile.
        if (data_.AnswersPaused)
            return std::nullopt;
        return SayCommand(text::ReplaceAll(data_.TemplateOf(kSelfEntered), kOwnName, CommandSafeName(data_.UserName)));
    });
}

void Responder::DuelEnd(const std::string& line)
{
    // One line, one duel's end: a line that reads as the player's win is not also a loss.
    if (const std::optional<std::string> loser = DuelWonAgainst(line, data_.UserName)) {
        SayToOther(kDuelWon, *loser);
        return;
    }
    if (const std::optional<std::string> winner = DuelLostTo(line, data_.UserName))
        SayToOther(kDuelLost, *winner);
}

void Responder::SayToOther(int rule, const std::string& otherName)
{
    if (!IsOn(rule))
        return;
    data_.PersonName = otherName;
    if (HasOtherName(data_.PersonName))
        Say(FillTemplate(data_.TemplateOf(rule), data_.PersonName, data_.UserName));
}

void Responder::GameOver(const std::string& line)
{
    if (!IsMatchEnd(line))
        return;
    const double now = clock_.Seconds();
    const bool sameEnd = matchEndedAt_ && now - *matchEndedAt_ <= kOneMatchEnd;
    if (!sameEnd)
        matchEndedAt_ = now;
    if (sameEnd || !IsOn(kGameOver))
        return;
    Say(text::ReplaceAll(data_.TemplateOf(kGameOver), kOwnName, CommandSafeName(data_.UserName)));
}

} // namespace moxtrel
