#pragma once

// The few console commands the stand-in game answers, and the player name they act on.

#include <string>
#include <vector>

namespace moxtrel::standin {

constexpr const char* DefaultPlayerName = "Padawan";

class StandinGame {
public:
    explicit StandinGame(std::string playerName) : playerName_(std::move(playerName)) {}

    // Executes one command (as split from the pending text) and returns the prints it
    // causes, each one a whole line with its line feed. `name` alone replies with the
    // current and the default name, `name X` renames, `say` gives the server's chat line;
    // everything else prints nothing.
    std::vector<std::string> Execute(const std::string& command);

    const std::string& PlayerName() const { return playerName_; }

private:
    std::vector<std::string> Name(const std::vector<std::string>& arguments);
    std::vector<std::string> Say(const std::string& command) const;

    std::string playerName_;
};

} // namespace moxtrel::standin
