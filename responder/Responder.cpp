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

Responder::Responder(Form1Data& data, CommandSink send, PauseFunction pause)
    : data_(data)
    , send_(std::move(send))
    , pause_(std::move(pause))
{
}

bool Responder::IsOn(int rule) const
{
    return !data_.AnswersPaused && IsSwitchOn(data_.Enabled.at(rule - 1));
}

void Responder::Say(const std::string& message)
{
    send_(kSayPrefix + message);
}

void Responder::SendNameQuery()
{
    send_(kNameQuery);
}

void Responder::OnChatScan1(const std::string& line)
{
    TrackPlayerName(data_, line);
    if (IsReloadLine(line))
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
    Say(FillTemplate(data_.TemplateOf(kGreeting), data_.PersonName, data_.UserName));
    return true;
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
    send_(kBow);
    Say(message);
}

void Responder::GreetOthersAfterOwnArrival(const std::string& line)
{
    if (!IsOn(kSelfEntered) || line != data_.UserName + kEntered)
        return;
    pause_(3);
    // Read only now: the user or other handlers may have changed them during the wait.
    if (data_.AnswersPaused)
        return;
    Say(text::ReplaceAll(data_.TemplateOf(kSelfEntered), kOwnName, CommandSafeName(data_.UserName)));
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
