#include "tools/standin/StandinGame.h"

#include "tools/standin/CommandText.h"

#include <utility>

namespace moxtrel::standin {

std::vector<std::string> StandinGame::Execute(const std::string& command)
{
    const std::vector<std::string> arguments = Arguments(command);
    if (arguments.empty())
        return {};
    if (arguments[0] == "name")
        return Name(arguments);
    if (arguments[0] == "say")
        return Say(command);
    return {};
}

std::vector<std::string> StandinGame::Name(const std::vector<std::string>& arguments)
{
    // The game ends each value with a colour reset; the print removes it again.
    if (arguments.size() == 1)
        return {"\"name\" is:\"" + playerName_ + "^7\" default:\"" + DefaultPlayerName + "^7\"\n"};
    // Only the first argument is the new name; the server says nothing when it is unchanged.
    if (arguments[1] == playerName_)
        return {};
    std::string old = std::exchange(playerName_, arguments[1]);
    return {old + "^7 renamed to " + playerName_ + "\n"};
}

std::vector<std::string> StandinGame::Say(const std::string& command) const
{
    const std::string text = RawArguments(command);
    // The server ignores a say with nothing to say.
    if (text.empty())
        return {};
    return {playerName_ + "^7: " + text + "\n"};
}

} // namespace moxtrel::standin
