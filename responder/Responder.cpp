#include "responder/Responder.h"

#include "consolebridge/ConsoleText.h"
#include "responder/GameCommands.h"
#include "responder/GameLines.h"
#include "responder/MatchEndLines.h"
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

Responder::Responder(Form1Data& data, PlayerName& name, Clock& clock, Outbox& outbox)
    : data_(data)
    , name_(name)
    , clock_(clock)
    , outbox_(outbox)
{
}

const Responder::RuleStep Responder::kRuleSteps[] = {
    {kStartOfDuel, &Responder::DuelStart},
    {kDuelWon, &Responder::DuelWon},
    {kDuelLost, &Responder::DuelLost},
    {kGreeting, &Responder::Greeting},
    {kSelfEntered, &Responder::GreetOthersAfterOwnArrival},
    {kGameOver, &Responder::GameOver},
    {kSelfDeath, &Responder::SelfDeath},
};

void Responder::Run(const ScannerRow& row, const std::string& line)
{
    FollowName(row, line);
    for (const int rule : row.rules) {
        for (const RuleStep& step : kRuleSteps) {
            if (step.rule == rule && (this->*step.run)(line) == Then::EndRow)
                return;
        }
    }
}

bool Responder::IsOn(int rule) const
{
    // Every rule here concerns the player, so none answers before the player's name is
    // known; nor while the outbox refuses answers, so that no rule counts a line answered.
    return outbox_.TakesAnswers() && IsSwitchOn(data_.switches.at(rule - 1)) && name_.Known();
}

void Responder::Say(const std::string& message)
{
    if (const std::optional<std::string> command = SayCommand(message))
        outbox_.Answer(*command);
}

void Responder::FollowName(const ScannerRow& row, const std::string& line)
{
    if (row.tracksName)
        name_.FollowReply(line);
    if (!row.followsMapLoad)
        return;
    if (IsMapLoadLine(line))
        arrivals_.MapLoadStarted(clock_.Seconds());
    else if (!name_.IsOwnRename(line))
        return;
    // The game tells the name; a renamed player keeps the old one until then.
    name_.Ask();
}

Responder::Then Responder::SelfDeath(const std::string& line)
{
    if (IsOn(kSelfDeath) && IsDeathOf(line, name_.Name()))
        Say(data_.TemplateOf(kSelfDeath)); // no placeholder is replaced
    return Then::Next;
}

Responder::Then Responder::Greeting(const std::string& line)
{
    if (!IsOn(kGreeting))
        return Then::Next;
    const std::optional<ArrivalLine> arrival = ArrivalOf(line);
    if (!arrival)
        return Then::Next;
    const std::string otherName = arrival->name;
    if (otherName == WithoutColourCodes(name_.Name()))
        return Then::EndRow; // the user's own arrival is never greeted
    if (!HasOtherName(otherName))
        return Then::Next;
    // One arrival shows "connected" and then "entered the game", and every map change
    // announces everyone again: only the first line of an arrival is greeted.
    const double now = clock_.Seconds();
    const bool greeted =
        arrival->connected ? arrivals_.GreetConnected(otherName, now) : arrivals_.GreetEntered(otherName, now);
    if (greeted)
        Say(FillTemplate(data_.TemplateOf(kGreeting), otherName, name_.Name()));
    return Then::Next;
}

Responder::Then Responder::DuelStart(const std::string& line)
{
    if (!IsOn(kStartOfDuel))
        return Then::Next;
    // One line, one duel: the player first, else the player last.
    if (const std::optional<std::string> otherName = DuelStartedWith(line, name_.Name()))
        BowAndWishLuck(*otherName);
    return Then::Next;
}

void Responder::BowAndWishLuck(const std::string& otherName)
{
    if (!HasOtherName(otherName))
        return; // neither bow nor wish to nobody
    const std::string message = FillTemplate(data_.TemplateOf(kStartOfDuel), otherName, name_.Name());
    // Two commands, each its own entry; the bow never reaches the server's guard, so the
    // wish follows it at once.
    outbox_.Answer(kBow);
    Say(message);
}

Responder::Then Responder::GreetOthersAfterOwnArrival(const std::string& line)
{
    if (!IsOn(kSelfEntered) || line != WithoutColourCodes(name_.Name()) + kEnteredTrigger)
        return Then::Next;
    outbox_.AnswerAfter(kSelfEnteredDelay, [this]() -> std::optional<std::string> {
        // Read only when due: the user or other lines may have changed them meanwhile.
        return SayCommand(text::ReplaceAll(data_.TemplateOf(kSelfEntered), kOwnName, CommandSafeName(name_.Name())));
    });
    return Then::Next;
}

Responder::Then Responder::DuelWon(const std::string& line)
{
    if (const std::optional<std::string> loser = DuelWonAgainst(line, name_.Name()))
        SayToOther(kDuelWon, *loser);
    return Then::Next;
}

Responder::Then Responder::DuelLost(const std::string& line)
{
    // One line, one duel's end: a line that reads as the player's win is not also a loss.
    if (DuelWonAgainst(line, name_.Name()))
        return Then::Next;
    if (const std::optional<std::string> winner = DuelLostTo(line, name_.Name()))
        SayToOther(kDuelLost, *winner);
    return Then::Next;
}

void Responder::SayToOther(int rule, const std::string& otherName)
{
    if (IsOn(rule) && HasOtherName(otherName))
        Say(FillTemplate(data_.TemplateOf(rule), otherName, name_.Name()));
}

Responder::Then Responder::GameOver(const std::string& line)
{
    if (!IsMatchEnd(line))
        return Then::Next;
    const double now = clock_.Seconds();
    const bool sameEnd = matchEndedAt_ && now - *matchEndedAt_ <= kOneMatchEnd;
    if (!sameEnd)
        matchEndedAt_ = now;
    if (!sameEnd && IsOn(kGameOver))
        Say(text::ReplaceAll(data_.TemplateOf(kGameOver), kOwnName, CommandSafeName(name_.Name())));
    return Then::Next;
}

} // namespace moxtrel
