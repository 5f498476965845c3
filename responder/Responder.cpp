#include "responder/Responder.h"

#include "responder/ChatForm.h"
#include "responder/NameTracking.h"
#include "responder/ShownText.h"
#include "responder/TextOps.h"

#include <optional>

namespace moxtrel {

namespace {

constexpr char kSayPrefix[] = "say ";
constexpr char kBow[] = "\\bow";
constexpr char kOtherName[] = "%n";
constexpr char kOwnName[] = "%s";
constexpr char kDied[] = " died.";
constexpr char kEntered[] = " entered the game";
constexpr char kConnected[] = " connected";
constexpr char kEngaged[] = " has become engaged in a duel with ";
constexpr char kDefeated[] = " has defeated ";

// Everyone else's arrival lines come with the player's own; the greeting waits for them.
constexpr double kSelfEnteredDelay = 3.0;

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
    if (!IsReloadLine(line))
        return;
    // The client loads a map: the server keeps nothing it sends until it arrives.
    outbox_.MapLoadStarted();
    arrivals_.OwnMapLoad(clock_.Seconds());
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
    if (!Greeting(line, kEntered) || !Greeting(line, kConnected))
        return;
    DuelStartUserFirst(line);
    DuelStartUserLast(line);
}

void Responder::OnChatScan5(const std::string& line)
{
    GreetOthersAfterOwnArrival(line);
}

void Responder::OnChatScan6(const std::string& line)
{
    DuelWon(line);
    DuelLost(line);
}

void Responder::SelfDeath(const std::string& line)
{
    if (IsOn(kSelfDeath) && line == data_.UserName + kDied)
        Say(data_.TemplateOf(kSelfDeath)); // no placeholder is replaced
}

bool Responder::Greeting(const std::string& line, const std::string& trigger)
{
    const std::size_t at = line.find(trigger);
    if (!IsOn(kGreeting) || at == std::string::npos || IsSpokenBefore(line, at))
        return true;
    data_.PersonName = text::RemoveAll(line, trigger);
    if (data_.PersonName == data_.UserName)
        return false; // the user's own arrival is never greeted
    if (!HasOtherName(data_.PersonName))
        return true;
    if (IsArrivalGreeted(data_.PersonName, trigger))
        Say(FillTemplate(data_.TemplateOf(kGreeting), data_.PersonName, data_.UserName));
    return true;
}

// One arrival shows "connected" and then "entered the game", and every map change
// announces everyone again: only the first line of an arrival is greeted.
bool Responder::IsArrivalGreeted(const std::string& name, const std::string& trigger)
{
    const double now = clock_.Seconds();
    return trigger == kConnected ? arrivals_.GreetConnected(name, now) : arrivals_.GreetEntered(name, now);
}

void Responder::DuelStartUserFirst(const std::string& line)
{
    const std::string phrase = data_.UserName + kEngaged;
    const std::size_t at = line.find(phrase);
    if (!IsOn(kStartOfDuel) || at == std::string::npos || IsSpokenBefore(line, at))
        return;
    std::string other = text::RemoveAll(line, phrase);
    if (!other.empty())
        other.pop_back(); // the "!" that closes such a line
    data_.PersonName = other;
    BowAndWishLuck();
}

void Responder::DuelStartUserLast(const std::string& line)
{
    // The test leaves out the "!", the removal takes it along.
    const std::size_t at = line.find(kEngaged + data_.UserName);
    if (!IsOn(kStartOfDuel) || at == std::string::npos || IsSpokenBefore(line, at))
        return;
    data_.PersonName = text::RemoveAll(line, kEngaged + data_.UserName + "!");
    BowAndWishLuck();
}

void Responder::BowAndWishLuck()
{
    if (!HasOtherName(data_.PersonName))
        return; // neither bow nor wish to nobody
    const std::string message = FillTemplate(data_.TemplateOf(kStartOfDuel), data_.PersonName, data_.UserName);
    // Two commands, each its own entry: the server takes one a second.
    outbox_.Answer(kBow);
    Say(message);
}

void Responder::GreetOthersAfterOwnArrival(const std::string& line)
{
    if (!IsUserNameKnown(data_) || line != data_.UserName + kEntered)
        return;
    // The client is in the game: the server listens again.
    outbox_.MapLoadEnded();
    if (!IsOn(kSelfEntered))
        return;
    outbox_.AnswerAfter(kSelfEnteredDelay, [this]() -> std::optional<std::string> {
        // Read only when due: the user or other lines may have changed them meanwhile.
        if (data_.AnswersPaused)
            return std::nullopt;
        return SayCommand(text::ReplaceAll(data_.TemplateOf(kSelfEntered), kOwnName, CommandSafeName(data_.UserName)));
    });
}

void Responder::DuelWon(const std::string& line)
{
    const std::size_t at = text::ToLower(line).find(text::ToLower(data_.UserName + kDefeated));
    if (!IsOn(kDuelWon) || at == std::string::npos || IsSpokenBefore(line, at))
        return;
    const std::string rest = text::RemoveAllIgnoringCase(line, data_.UserName + kDefeated);
    const std::size_t bang = rest.find('!');
    if (bang == std::string::npos)
        return; // no "!" to cut the other name at
    data_.PersonName = rest.substr(0, bang);
    if (!HasOtherName(data_.PersonName))
        return;
    Say(FillTemplate(data_.TemplateOf(kDuelWon), data_.PersonName, data_.UserName));
}

void Responder::DuelLost(const std::string& line)
{
    const std::size_t at = text::ToLower(line).find(text::ToLower(kDefeated + data_.UserName + "!"));
    if (!IsOn(kDuelLost) || at == std::string::npos || IsSpokenBefore(line, at))
        return;
    const std::string rest = text::RemoveAllIgnoringCase(line, kDefeated + data_.UserName);
    data_.PersonName = rest.substr(0, rest.find('!'));
    if (!HasOtherName(data_.PersonName))
        return;
    Say(FillTemplate(data_.TemplateOf(kDuelLost), data_.PersonName, data_.UserName));
}

} // namespace moxtrel
