// StandinConsole.exe as a separate process: it plays a script and writes the transcript,
// and it ends when its console is closed from outside. Its server guards against flooding
// unless the script says otherwise.

#include "StandinTestSupport.h"

#include "platform/win32/ScopedWin.h"
#include "tools/harness/win32/GameConsole.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace moxtrel::standin {
namespace {

using namespace support;

// The build gives the program's path as the host sees it; Wine shows the host's root as Z:.
std::string ProgramPath()
{
    std::string path = STANDIN_CONSOLE_EXE;
    if (!path.empty() && path.front() == '/') {
        for (char& c : path) {
            if (c == '/')
                c = '\\';
        }
        path = "Z:" + path;
    }
    return path;
}

std::string TempPath(const std::string& name)
{
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + "standin-" + std::to_string(GetCurrentProcessId()) + "-" + name;
}

void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

struct Process {
    win32::ScopedHandle handle;
    bool started = false;
};

Process Start(const std::string& arguments)
{
    std::string commandLine = "\"" + ProgramPath() + "\" " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    Process process;
    process.started = CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &info) != FALSE;
    if (process.started) {
        CloseHandle(info.hThread);
        process.handle.reset(info.hProcess);
    }
    return process;
}

DWORD WaitForExit(const Process& process)
{
    WaitForSingleObject(process.handle.get(), INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.handle.get(), &code);
    return code;
}

struct TranscriptLine {
    long long milliseconds = -1;
    std::string kind;
    std::string text;
};

std::vector<TranscriptLine> ParseTranscript(const std::string& transcript)
{
    std::vector<TranscriptLine> lines;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);) {
        TranscriptLine parsed;
        const std::size_t first = line.find('\t');
        const std::size_t second = line.find('\t', first + 1);
        if (first != std::string::npos && second != std::string::npos && first > 0
            && line.find_first_not_of("0123456789") == first) {
            parsed.milliseconds = std::stoll(line.substr(0, first));
            parsed.kind = line.substr(first + 1, second - first - 1);
            parsed.text = line.substr(second + 1);
        } else {
            parsed.text = "<bad line> " + line;
        }
        lines.push_back(parsed);
    }
    return lines;
}

TEST(StandinProgram, PlaysItsScriptAndWritesTheTranscript)
{
    const std::string script = TempPath("script.txt");
    const std::string transcript = TempPath("program-transcript.txt");
    WriteFile(transcript, "left over from an earlier run\n");
    WriteFile(script,
        "# A short session: the game prints, the player types, the game restarts.\n"
        "0 print ^2Bob connected\n"
        "\n"
        "20 type \\bow\n"
        "40 type name Bob\n"
        "60 print two\\nlines\n"
        "80 close\n"
        "90 print nobody sees this\n"
        "100 open\n"
        "120 type name\n"
        "200 quit\n");

    const Process process = Start("--hidden --name Kyle --script \"" + script + "\" --transcript \"" + transcript + "\"");
    ASSERT_TRUE(process.started) << ProgramPath();
    EXPECT_EQ(WaitForExit(process), 0u);

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"print", "Bob connected"},
        {"print", "]\\bow"},
        {"command", "bow"},
        {"took", "bow"},
        {"print", "]name Bob"},
        {"command", "name Bob"},
        {"print", "Kyle renamed to Bob"},
        {"took", "userinfo \\name\\Bob"},
        {"print", "two"},
        {"print", "lines"},
        {"print", "]name"},
        {"command", "name"},
        {"print", "\"name\" is:\"Kyle\" default:\"Padawan\""},
    };
    const std::vector<TranscriptLine> lines = ParseTranscript(ReadFile(transcript));
    std::vector<std::pair<std::string, std::string>> seen;
    long long previous = 0;
    for (const TranscriptLine& line : lines) {
        seen.emplace_back(line.kind, line.text);
        EXPECT_GE(line.milliseconds, previous) << line.text;
        previous = line.milliseconds;
    }
    EXPECT_EQ(seen, expected);
    DeleteFileA(script.c_str());
    DeleteFileA(transcript.c_str());
}

TEST(StandinProgram, RefusesAScriptItCannotRead)
{
    const std::string script = TempPath("bad-script.txt");
    WriteFile(script, "0 print fine\nsoon print not a time\n");
    const Process process = Start("--hidden --script \"" + script + "\"");
    ASSERT_TRUE(process.started);
    EXPECT_EQ(WaitForExit(process), 2u);
    EXPECT_EQ(FindWindowA(ConsoleClassName, nullptr), nullptr);
    DeleteFileA(script.c_str());
}

// "hang" stops the console's window thread: no message is handled, sent or posted, until
// it is over, and then the script goes on.
TEST(StandinProgram, AHangStopsTheWindowThreadForItsTime)
{
    const std::string script = TempPath("hang-script.txt");
    const std::string transcript = TempPath("hang-transcript.txt");
    WriteFile(script, "0 print before\n500 hang 3000\n600 print after\n9000 quit\n");
    const Process process = Start("--hidden --script \"" + script + "\" --transcript \"" + transcript + "\"");
    ASSERT_TRUE(process.started);
    HWND pane = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (pane = moxtrel::testing::ConsolePane()) != nullptr; }, 30000));
    const auto answers = [&] { return moxtrel::testing::ConsoleAnswers(pane); };
    EXPECT_TRUE(WaitUntil([&] { return !answers(); }, 30000)) << "the console never stopped answering";
    EXPECT_TRUE(WaitUntil(answers, 30000)) << "the console never answered again";
    EXPECT_TRUE(WaitUntil([&] { return ReadFile(transcript).find("\tprint\tafter\n") != std::string::npos; }, 30000));
    PostMessageA(GetAncestor(pane, GA_ROOT), WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(process), 0u);
    DeleteFileA(script.c_str());
    DeleteFileA(transcript.c_str());
}

TEST(StandinProgram, RefusesATimedActionWithoutItsMilliseconds)
{
    const std::string script = TempPath("bad-hang.txt");
    for (const char* text : {"0 hang\n", "0 hang soon\n", "0 hang 12345678901\n", "0 floodguard\n",
             "0 floodguard on\n", "0 floodguard -5\n", "0 roundtrip\n", "0 roundtrip off\n"}) {
        WriteFile(script, text);
        const Process process = Start("--hidden --script \"" + script + "\"");
        ASSERT_TRUE(process.started);
        EXPECT_EQ(WaitForExit(process), 2u) << text;
    }
    DeleteFileA(script.c_str());
}

// A dedicated server's guard from the start: of what comes within a second, the server
// takes the first command only, the chat box's say included; the script can switch it off.
TEST(StandinProgram, ItsServerGuardsAgainstFloodingUntilTheScriptSwitchesItOff)
{
    const std::string script = TempPath("guard-script.txt");
    const std::string transcript = TempPath("guard-transcript.txt");
    WriteFile(script,
        "0 type \\bow;say Good luck, Bob.\n"
        "0 chat hi all\n"
        "1500 teamchat go\n"
        "1500 floodguard off\n"
        "1500 type say x;say y\n"
        "3000 quit\n");
    const Process process = Start("--hidden --script \"" + script + "\" --transcript \"" + transcript + "\"");
    ASSERT_TRUE(process.started);
    EXPECT_EQ(WaitForExit(process), 0u);

    std::vector<std::pair<std::string, std::string>> server;
    std::vector<std::string> chat;
    for (const TranscriptLine& line : ParseTranscript(ReadFile(transcript))) {
        if (line.kind == "took" || line.kind == "ignored")
            server.emplace_back(line.kind, line.text);
        else if (line.kind == "print" && line.text.find(": ") != std::string::npos)
            chat.push_back(line.text);
    }
    EXPECT_EQ(server, (std::vector<std::pair<std::string, std::string>>{{"took", "bow"},
                          {"ignored", "say Good luck, Bob."}, {"ignored", "say \"hi all\""},
                          {"took", "say_team \"go\""}, {"took", "say x"}, {"took", "say y"}}));
    EXPECT_EQ(chat, (std::vector<std::string>{"(Padawan): go", "Padawan: x", "Padawan: y"}));
    DeleteFileA(script.c_str());
    DeleteFileA(transcript.c_str());
}

TEST(StandinProgram, EndsWhenItsConsoleIsClosedFromOutside)
{
    const Process process = Start("--hidden");
    ASSERT_TRUE(process.started);
    HWND console = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (console = FindWindowA(ConsoleClassName, nullptr)) != nullptr; }, 30000));
    PostMessageA(console, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(process), 0u);
}

} // namespace
} // namespace moxtrel::standin
