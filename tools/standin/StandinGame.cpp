#include "tools/standin/StandinGame.h"

#include "tools/standin/CommandText.h"

#include <utility>

namespace moxtrel::standin {

ClientCommand StandinGame::Execute(const std::string& command)
{
    const std::vector<std::string> arguments = Arguments(command);
    if (arguments.empty())
        return {};
    if (arguments[0] == "name")
        return Name(arguments);
    ClientCommand forwarded;
    forwarded.toServer = command;
    return forwarded;
}

ClientCommand StandinGame::Name(const std::vector<std::string>& arguments)
{
    ClientCommand result;
    // The game ends each value with a colour reset; the print removes it again.
    if (arguments.size() == 1) {
        result.prints.push_back("\"name\" is:\"" + playerName_ + "^7\" default:\"" + DefaultPlayerName + "^7\"\n");
        return result;
    }
    // Only the first argument is the new name; an unchanged name changes no variable, so
    // nothing is said and nothing is sent.
    if (arguments[1] == playerName_)
        return result;
    std::string old = std::exchange(playerName_, arguments[1]);
    result.prints.push_back(old + "^7 renamed to " + playerName_ + "\n");
    result.toServer = "userinfo \\name\\" + playerName_;
    result.engineCommand = true;
    return result;
}

} // namespace moxtrel::standin
