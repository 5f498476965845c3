#include "tools/standin/StandinServer.h"

#include "tools/standin/CommandText.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace moxtrel::standin {

void StandinServer::SetRules(const ServerRules& rules)
{
    // Lines already queued keep the due time they were given; the new round trip applies from the
    // next Send.
    rules_ = rules;
    guard_.SetSpacing(rules.floodSpacing);
}

namespace {

// Carried in the player's movement, which the server reads every frame: no client command.
constexpr const char* kMovementCommands[] = {"bow", "taunt", "meditate", "flourish", "gloat", "engage_duel"};

bool RidesInMovement(const std::vector<std::string>& arguments)
{
    return !arguments.empty() && std::any_of(std::begin(kMovementCommands), std::end(kMovementCommands),
                                     [&arguments](const char* movement) { return arguments[0] == movement; });
}

} // namespace

bool StandinServer::Command(const std::string& command, const std::string& speaker, long long now)
{
    const std::vector<std::string> arguments = Arguments(command);
    if (RidesInMovement(arguments))
        return true; // the guard never sees it
    if (!guard_.Admit(now))
        return false;
    const bool say = !arguments.empty() && arguments[0] == "say";
    const bool teamSay = !arguments.empty() && arguments[0] == "say_team";
    const std::string text = RawArguments(command);
    // The server ignores a say with nothing to say.
    if ((say || teamSay) && !text.empty())
        Send(ChatPrint(speaker, text, teamSay ? ChatChannel::Team : ChatChannel::Everyone), now);
    return true;
}

bool StandinServer::Chat(const std::string& text, ChatChannel channel, const std::string& speaker, long long now)
{
    if (!guard_.Admit(now))
        return false;
    if (!text.empty())
        Send(ChatPrint(speaker, text, channel), now);
    return true;
}

void StandinServer::Userinfo(long long now)
{
    guard_.Restart(now);
}

std::vector<std::string> StandinServer::TakeArrived(long long now)
{
    std::vector<std::string> arrived;
    while (!replies_.empty() && replies_.front().due <= now) {
        arrived.push_back(std::move(replies_.front().print));
        replies_.pop_front();
    }
    return arrived;
}

void StandinServer::Send(std::string print, long long now)
{
    // A later rule with a shorter round trip must not overtake what is on its way.
    long long due = now + rules_.roundTrip;
    // A line sent at 1000 with a round trip of 40 is due at 1040; one sent at 1010 after the round
    // trip dropped to 0 also waits until 1040.
    if (!replies_.empty())
        due = std::max(due, replies_.back().due);
    replies_.push_back({due, std::move(print)});
}

} // namespace moxtrel::standin
