#include "responder/ArrivalLog.h"

namespace moxtrel {

bool ArrivalLog::Within(const std::optional<double>& since, double seconds, double span)
{
    return since && seconds - *since <= span;
}

void ArrivalLog::MapLoadStarted(double seconds)
{
    ownMapLoadAt_ = seconds;
}

bool ArrivalLog::GreetOnce(const std::string& name, double seconds)
{
    Player& player = players_[name];
    if (Within(player.greetedAt, seconds, kGreetAgainAfter))
        return false;
    player.greetedAt = seconds;
    return true;
}

bool ArrivalLog::GreetConnected(const std::string& name, double seconds)
{
    players_[name].connectedAt = seconds;
    return GreetOnce(name, seconds);
}

bool ArrivalLog::GreetEntered(const std::string& name, double seconds)
{
    // Right after the client's own map load, "entered the game" is everyone present
    // announced again, or the client's own join: nobody new.
    if (Within(ownMapLoadAt_, seconds, kMapChangeAnnouncements))
        return false;
    if (Within(players_[name].connectedAt, seconds, kConnectedCoversEntry))
        return false;
    return GreetOnce(name, seconds);
}

} // namespace moxtrel
