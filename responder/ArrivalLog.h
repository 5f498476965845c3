#pragma once

#include <map>
#include <optional>
#include <string>

namespace moxtrel {

// A player who joins shows "connected" and, seconds later, "entered the game"; every map
// change announces everyone present again with "entered the game". The log decides which
// of those lines is an arrival worth a greeting: the first line of an arrival, once per
// player within kGreetAgainAfter.
constexpr double kConnectedCoversEntry = 120.0; // "connected", then "entered" within this
constexpr double kGreetAgainAfter = 600.0;
constexpr double kMapChangeAnnouncements = 30.0; // after the client's own map load

class ArrivalLog {
public:
    // The client's own "Loading dll file cgame.".
    void MapLoadStarted(double seconds);
    // Whether the line's arrival is greeted; a greeting is counted as given when this
    // says yes.
    bool GreetConnected(const std::string& name, double seconds);
    bool GreetEntered(const std::string& name, double seconds);

private:
    bool GreetOnce(const std::string& name, double seconds);
    static bool Within(const std::optional<double>& since, double seconds, double span);

    struct Player {
        std::optional<double> connectedAt;
        std::optional<double> greetedAt;
    };
    std::map<std::string, Player> players_;
    std::optional<double> ownMapLoadAt_;
};

} // namespace moxtrel
