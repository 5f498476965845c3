#include "outgoing/OwnOutput.h"

#include "consolebridge/ConsoleText.h"
#include "responder/ChatForm.h"
#include "responder/GameCommands.h"
#include "responder/TextOps.h"

#include <algorithm>

namespace moxtrel {

namespace {

constexpr double kRememberSeconds = 10.0;
// The server keeps this many bytes of a chat line, speaker and colour codes included.
constexpr std::size_t kChatLineKeep = 149;
// A player name's bytes with its colour codes; what of it the console shows is not known.
constexpr std::size_t kNameBytes = 35;

// The command's name if it is one of the chat commands, with the rest of its line.
bool SplitChatCommand(const std::string& command, bool& team, std::string& rest)
{
    const std::size_t end = command.find(' ');
    const std::string name = text::ToLower(command.substr(0, end));
    if (name != "say" && name != "say_team")
        return false;
    team = name == "say_team";
    rest = end == std::string::npos ? std::string() : command.substr(end + 1);
    return true;
}

// Whether the console line is the chat line of the expected text, whole or as the
// server cut it. A cut line is a beginning of the whole one, long enough for what the
// server keeps less what colour codes took of it (a cut between '^' and its digit
// leaves the '^' visible at the end).
bool IsChatLineOf(const std::string& line, const std::string& whole, std::size_t codeBytes)
{
    if (line == whole)
        return true;
    std::string kept = line;
    if (!text::StartsWith(whole, kept) && !kept.empty() && kept.back() == kColourEscape)
        kept.pop_back();
    if (kept.size() >= whole.size() || !text::StartsWith(whole, kept))
        return false;
    return kept.size() + codeBytes + kNameBytes >= kChatLineKeep;
}

} // namespace

void OwnOutput::NoteTyped(const std::string& command, double seconds)
{
    Typed entry;
    entry.seconds = seconds;
    entry.echo = EchoOf(command);
    for (const std::string& run : SplitAsTheGameDoes(command)) {
        bool team = false;
        std::string rest;
        if (!SplitChatCommand(run, team, rest))
            continue;
        const std::string unquoted = text::RemoveAll(rest, "\"");
        const std::string shown = WithoutColourCodes(unquoted);
        entry.said.push_back({team, shown, unquoted.size() - shown.size()});
    }
    typed_.push_back(std::move(entry));
}

void OwnOutput::Forget(double seconds)
{
    typed_.erase(std::remove_if(typed_.begin(), typed_.end(),
                     [seconds](const Typed& entry) { return seconds - entry.seconds > kRememberSeconds; }),
        typed_.end());
}

bool OwnOutput::TakeEcho(const std::string& line)
{
    for (Typed& entry : typed_) {
        if (!entry.echoSeen && entry.echo == line) {
            entry.echoSeen = true;
            return true;
        }
    }
    return false;
}

bool OwnOutput::TakeChatLine(const std::string& line, const std::string& shownName)
{
    for (Typed& entry : typed_) {
        if (entry.chatSeen)
            continue;
        for (const Said& said : entry.said) {
            if (IsChatLineOf(line, ChatPrefix(said.team ? ChatForm::Team : ChatForm::Public, shownName) + said.text,
                    said.codeBytes)) {
                entry.chatSeen = true;
                return true;
            }
        }
    }
    return false;
}

LineOrigin OwnOutput::Classify(const std::string& line, const std::string& userName, double seconds)
{
    Forget(seconds);
    const std::string shownName = WithoutColourCodes(userName);
    const bool named = !ShowsNothing(shownName);
    if (TakeEcho(line) || (named && TakeChatLine(line, shownName)))
        return LineOrigin::Moxtrel;
    if (IsEcho(line))
        return LineOrigin::Player;
    if (named && IsChatOf(line, shownName))
        return LineOrigin::Player;
    return LineOrigin::Other;
}

} // namespace moxtrel
