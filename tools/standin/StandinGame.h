#pragma once

// The client side of the stand-in game: the few console commands it answers itself, the
// player name they act on, and what it hands on to the server.

#include <string>
#include <vector>

namespace moxtrel::standin {

constexpr const char* DefaultPlayerName = "Padawan";

// What the client did with one command.
struct ClientCommand {
    std::vector<std::string> prints; // printed at once, each a whole line with its line feed
    std::string toServer;            // as it goes to the server; empty when it stays here
    bool engineCommand = false;      // toServer is the engine's own userinfo
};

class StandinGame {
public:
    explicit StandinGame(std::string playerName)
        : playerName_(std::move(playerName))
    {
    }

    // Executes one command (as split from the pending text). `name` alone replies with
    // the current and the default name and stays on the client; `name X` renames and
    // sends the engine's userinfo; everything else goes to the server as it was typed.
    ClientCommand Execute(const std::string& command);

    const std::string& PlayerName() const { return playerName_; }

private:
    ClientCommand Name(const std::vector<std::string>& arguments);

    std::string playerName_;
};

} // namespace moxtrel::standin
