#include "responder/Responder.h"

#include "responder/NameTracking.h"
#include "responder/TextOps.h"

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

enum Rule { kStartOfDuel = 1, kDuelWon, kDuelLost, kGreeting, kSelfEntered, kGameOver, kSelfDeath };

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
    const std::string withOther = text::ReplaceAll(templ, kOtherName, CommandSafeName(otherName));
    return text::ReplaceAll(withOther, kOwnName, CommandSafeName(ownName));
}

Responder::Responder(Form1Data& data, Clock& clock, Outbox& outbox)
    : data_(data)
    , clock_(clock)
    , outbox_(outbox)
{
}

bool Responder::IsOn(int rule) const
{
    return IsSwitchOn(data_.Enabled.at(rule - 1));
}

void Responder::Say(const std::string& message)
{
    outbox_.Answer(kSayPrefix + message);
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
    if (!IsOn(kGreeting) || !text::Contains(line, trigger))
        return true;
    data_.PersonName = text::RemoveAll(line, trigger);
    if (data_.PersonName == data_.UserName)
        return false; // the user's own arrival is never greeted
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
    if (!IsOn(kStartOfDuel) || !text::Contains(line, phrase))
        return;
    std::string other = text::RemoveAll(line, phrase);
    if (other.empty())
        return; // the line was only the phrase: there is no name to greet
    other.pop_back(); // the "!" that closes such a line
    data_.PersonName = other;
    BowAndWishLuck();
}

void Responder::DuelStartUserLast(const std::string& line)
{
    // The test leaves out the "!", the removal takes it along.
    if (!IsOn(kStartOfDuel) || !text::Contains(line, kEngaged + data_.UserName))
        return;
    data_.PersonName = text::RemoveAll(line, kEngaged + data_.UserName + "!");
    BowAndWishLuck();
}

void Responder::BowAndWishLuck()
{
    const std::string message = FillTemplate(data_.TemplateOf(kStartOfDuel), data_.PersonName, data_.UserName);
    // Two commands, each its own entry: the server takes one a second.
    outbox_.Answer(kBow);
    Say(message);
}

void Responder::GreetOthersAfterOwnArrival(const std::string& line)
{
    if (line != data_.UserName + kEntered)
        return;
    // The client is in the game: the server listens again.
    outbox_.MapLoadEnded();
    if (!IsOn(kSelfEntered))
        return;
    outbox_.AnswerAfter(kSelfEnteredDelay, [this]() -> std::optional<std::string> {
        // Read only when due: the user or other lines may have changed them meanwhile.
        return kSayPrefix + text::ReplaceAll(data_.TemplateOf(kSelfEntered), kOwnName, CommandSafeName(data_.UserName));
    });
}

void Responder::DuelWon(const std::string& line)
{
    if (!IsOn(kDuelWon) || !text::Contains(text::ToLower(line), text::ToLower(data_.UserName + kDefeated)))
        return;
    const std::string rest = text::RemoveAllIgnoringCase(line, data_.UserName + kDefeated);
    const std::size_t bang = rest.find('!');
    if (bang == std::string::npos)
        return; // no "!" to cut the other name at
    data_.PersonName = rest.substr(0, bang);
    Say(FillTemplate(data_.TemplateOf(kDuelWon), data_.PersonName, data_.UserName));
}

void Responder::DuelLost(const std::string& line)
{
    if (!IsOn(kDuelLost) || !text::Contains(text::ToLower(line), text::ToLower(kDefeated + data_.UserName + "!")))
        return;
    const std::string rest = text::RemoveAllIgnoringCase(line, kDefeated + data_.UserName);
    data_.PersonName = rest.substr(0, rest.find('!'));
    Say(FillTemplate(data_.TemplateOf(kDuelLost), data_.PersonName, data_.UserName));
}

} // namespace moxtrel
