#include "tools/harness/win32/StandinSession.h"

#include "tools/harness/win32/HostPaths.h"

namespace moxtrel::testsupport {

namespace {

// The script reads "\n", "\r", "\t" and "\\" as escapes; everything else is taken as is.
std::string EscapedForScript(const std::string& raw)
{
    std::string escaped;
    escaped.reserve(raw.size());
    for (char c : raw) {
        switch (c) {
        case '\\':
            // Doubled so that a literal backslash before an "n" isn't read as a line break: C:\new
            // is written as C:\\new.
            escaped += "\\\\";
            break;
        case '\n':
            // A raw line break would end the action's line early, since Add closes each action
            // with one.
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        default:
            escaped += c;
            break;
        }
    }
    return escaped;
}

} // namespace

ConsoleScript& ConsoleScript::Add(long long milliseconds, const std::string& action, const std::string& text)
{
    text_ += std::to_string(milliseconds) + " " + action;
    // Without text the separating space is left out too: Clear(500) gives "500 clear".
    if (!text.empty())
        text_ += " " + EscapedForScript(text);
    text_ += "\n";
    return *this;
}

ConsoleScript& ConsoleScript::Print(long long milliseconds, const std::string& text)
{
    return Add(milliseconds, "print", text);
}

ConsoleScript& ConsoleScript::Type(long long milliseconds, const std::string& text)
{
    return Add(milliseconds, "type", text);
}

ConsoleScript& ConsoleScript::Chat(long long milliseconds, const std::string& text)
{
    return Add(milliseconds, "chat", text);
}

ConsoleScript& ConsoleScript::TeamChat(long long milliseconds, const std::string& text)
{
    return Add(milliseconds, "teamchat", text);
}

ConsoleScript& ConsoleScript::Error(long long milliseconds, const std::string& text)
{
    return Add(milliseconds, "error", text);
}

ConsoleScript& ConsoleScript::Clear(long long milliseconds)
{
    return Add(milliseconds, "clear", {});
}
ConsoleScript& ConsoleScript::Close(long long milliseconds)
{
    return Add(milliseconds, "close", {});
}
ConsoleScript& ConsoleScript::Open(long long milliseconds)
{
    return Add(milliseconds, "open", {});
}
ConsoleScript& ConsoleScript::Quit(long long milliseconds)
{
    return Add(milliseconds, "quit", {});
}

ConsoleScript& ConsoleScript::Hang(long long milliseconds, long long forMilliseconds)
{
    return Add(milliseconds, "hang", std::to_string(forMilliseconds));
}

ConsoleScript& ConsoleScript::FloodGuard(long long milliseconds, long long spacing)
{
    // Zero and negative spacings are written as the word "off", a positive one as its number.
    return Add(milliseconds, "floodguard", spacing > 0 ? std::to_string(spacing) : std::string("off"));
}

ConsoleScript& ConsoleScript::RoundTrip(long long milliseconds, long long roundTrip)
{
    return Add(milliseconds, "roundtrip", std::to_string(roundTrip));
}

ConsoleScript& ConsoleScript::HangOnText(long long milliseconds, long long forMilliseconds, const std::string& text)
{
    // The duration comes first and the optional text takes the rest of the line: HangOnText(0,
    // 3000, "bow") gives "0 hangontext 3000 bow".
    return Add(milliseconds, "hangontext", std::to_string(forMilliseconds) + (text.empty() ? "" : " " + text));
}

ConsoleScript& ConsoleScript::AwaitRead(long long milliseconds, long long deadline)
{
    return Add(milliseconds, "awaitread", std::to_string(deadline));
}

ConsoleScript& ConsoleScript::AwaitName(long long milliseconds, long long deadline)
{
    return Add(milliseconds, "awaitname", std::to_string(deadline));
}

ConsoleScript& ConsoleScript::AwaitCommand(long long milliseconds, const std::string& command, long long deadline)
{
    // The deadline goes before the command, the reverse of the parameters, so the command can
    // contain spaces and still be the rest of the line.
    return Add(milliseconds, "awaitcommand", std::to_string(deadline) + " " + command);
}

ConsoleScript& ConsoleScript::AwaitTook(long long milliseconds, const std::string& command, long long deadline)
{
    return Add(milliseconds, "awaittook", std::to_string(deadline) + " " + command);
}

ConsoleScript& ConsoleScript::AwaitTaken(long long milliseconds, long long count, long long deadline)
{
    return Add(milliseconds, "awaittaken", std::to_string(deadline) + " " + std::to_string(count));
}

StandinSession::StandinSession(
    const std::string& programPath, const std::string& tag, const ConsoleScript& script, const StandinOptions& options)
    : scriptPath_(ScratchPath(tag + "-script.txt"))
    , transcriptPath_(ScratchPath(tag + "-transcript.txt"))
{
    // The script has to be on disk before the program starts. If writing fails, process_ stays
    // empty and Process().Started() is false.
    if (!WriteWholeFile(scriptPath_, script.Text()))
        return;
    std::string arguments =
        "--script \"" + scriptPath_ + "\" --transcript \"" + transcriptPath_ + "\" --name \"" + options.name + "\"";
    if (options.hidden)
        arguments += " --hidden";
    // Only the program's path may be a host path and need converting; the scratch paths are passed
    // as they are.
    process_ = ChildProcess(WindowsPathOf(programPath), arguments);
}

std::string StandinSession::MissedStep() const
{
    // The transcript file is read anew on each call, so while the script still runs an empty
    // result means only that no await has been missed so far.
    const std::vector<std::string> missed = TextsOfKind(Transcript(), "missed");
    return missed.empty() ? std::string() : missed.front();
}

} // namespace moxtrel::testsupport
