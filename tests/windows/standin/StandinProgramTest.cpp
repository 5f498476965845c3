// StandinConsole.exe as a separate process: it plays a script and writes the transcript,
// and it ends when its console is closed from outside. Its server guards against flooding
// unless the script says otherwise.

#include "StandinTestSupport.h"

#include "tools/harness/win32/ChildProcess.h"
#include "tools/harness/win32/ConsoleTranscript.h"
#include "tools/harness/win32/GameConsole.h"
#include "tools/harness/win32/HostPaths.h"
#include "tools/harness/win32/ProgramPaths.h"

#include <gtest/gtest.h>

namespace moxtrel::standin {
namespace {

using namespace support;

using testsupport::ChildProcess;
using testsupport::ReadWholeFile;
using testsupport::TranscriptEntry;
using testsupport::WriteWholeFile;

// Each test passes file names that no other test here uses. A failed ASSERT leaves a test before
// its DeleteFileA calls, and the files it leaves behind must not become another test's script or
// transcript.
std::string TempPath(const std::string& name)
{
    return testsupport::ScratchPath("standin-" + name);
}

// The arguments go on as one command line, so callers put quotes around the paths they insert; a
// scratch path with a space in it would otherwise fall apart into two arguments.
ChildProcess Start(const std::string& arguments)
{
    return ChildProcess(testsupport::StandinConsoleProgram(), arguments);
}

// The exit code once the program has ended; one still running after a minute is stopped
// and reports STILL_ACTIVE.
DWORD WaitForExit(ChildProcess& process)
{
    if (!process.WaitForExit(60000)) {
        process.Kill();
        // STILL_ACTIVE is 259, which none of the tests expects (they want 0, 2 or 3), so a program
        // that had to be killed fails the comparison instead of passing for a normal end.
        return STILL_ACTIVE;
    }
    return process.ExitCode();
}

TEST(StandinProgram, PlaysItsScriptAndWritesTheTranscript)
{
    const std::string script = TempPath("script.txt");
    const std::string transcript = TempPath("program-transcript.txt");
    // The whole transcript is compared below, so this old line would show up in it if the program
    // appended to an existing file instead of starting it afresh.
    WriteWholeFile(transcript, "left over from an earlier run\n");
    // A script line is a time in milliseconds, an action and its text; the comment and the blank
    // line do nothing. The doubled backslashes are C++ escapes: the script itself holds \bow, and
    // two\nlines with a backslash and an n, which the print action turns into a line break and so
    // into two transcript entries.
    WriteWholeFile(script, "# A short session: the game prints, the player types, the game restarts.\n"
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

    ChildProcess process =
        Start("--hidden --name Kyle --script \"" + script + "\" --transcript \"" + transcript + "\"");
    ASSERT_TRUE(process.Started()) << testsupport::StandinConsoleProgram();
    EXPECT_EQ(WaitForExit(process), 0u);

    // The print at 90 falls between close and open and leaves no entry. The console opened at 100
    // starts over with the name from the command line, so the query at 120 answers Kyle although
    // the player was renamed to Bob at 40. The ^2 colour code is gone from the first print, and
    // the name query has no "took" entry because it is answered without the server.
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
    const std::vector<TranscriptEntry> lines = testsupport::ReadTranscript(transcript);
    std::vector<std::pair<std::string, std::string>> seen;
    // Times may repeat but must not go back, not even across the close and the open: both consoles
    // of the run write on one clock.
    long long previous = 0;
    for (const TranscriptEntry& line : lines) {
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
    // The first line is valid and the second has a word where its time belongs, so one bad line is
    // enough to refuse the script.
    WriteWholeFile(script, "0 print fine\nsoon print not a time\n");
    ChildProcess process = Start("--hidden --script \"" + script + "\"");
    ASSERT_TRUE(process.Started());
    EXPECT_EQ(WaitForExit(process), 2u);
    // This searches the top-level windows of the whole desktop, not only those of the child, so a
    // console left open by anything else fails the test too.
    EXPECT_EQ(FindWindowA(ConsoleClassName, nullptr), nullptr);
    DeleteFileA(script.c_str());
}

// "hang" stops the console's window thread: no message is handled, sent or posted, until
// it is over, and then the script goes on.
TEST(StandinProgram, AHangStopsTheWindowThreadForItsTime)
{
    const std::string script = TempPath("hang-script.txt");
    const std::string transcript = TempPath("hang-transcript.txt");
    // The hang runs from about 500 to 3500, so the print due at 600 has to wait for its end. The
    // quit at 9000 only bounds the run if the WM_CLOSE below does not end it earlier.
    WriteWholeFile(script, "0 print before\n500 hang 3000\n600 print after\n9000 quit\n");
    ChildProcess process = Start("--hidden --script \"" + script + "\" --transcript \"" + transcript + "\"");
    ASSERT_TRUE(process.Started());
    HWND pane = nullptr;
    // The lambda stores the window it finds in pane, which the checks below go on using. The wait
    // is long because the process has only just been started.
    ASSERT_TRUE(WaitUntil([&] { return (pane = moxtrel::testsupport::ConsolePane()) != nullptr; }, 30000));
    const auto answers = [&] { return moxtrel::testsupport::ConsoleAnswers(pane); };
    // The order of these waits matters: a console that answers proves nothing until it has first
    // been seen not answering.
    EXPECT_TRUE(WaitUntil([&] { return !answers(); }, 30000)) << "the console never stopped answering";
    EXPECT_TRUE(WaitUntil(answers, 30000)) << "the console never answered again";
    // The transcript is read while the program is still running, so this also needs each entry to
    // reach the file without waiting for the exit.
    EXPECT_TRUE(
        WaitUntil([&] { return ReadWholeFile(transcript).find("\tprint\tafter\n") != std::string::npos; }, 30000));
    // The pane is a child window; GA_ROOT climbs to the console's top-level window, which is the
    // one that has to get the close.
    PostMessageA(GetAncestor(pane, GA_ROOT), WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(process), 0u);
    DeleteFileA(script.c_str());
    DeleteFileA(transcript.c_str());
}

TEST(StandinProgram, RefusesATimedActionWithoutItsMilliseconds)
{
    const std::string script = TempPath("bad-hang.txt");
    // Each text breaks one action's arguments: the number is missing, is a word, is negative, or
    // is too large (12345678901 does not fit in 32 bits, whose limit is 4294967295); or the text
    // to wait for is missing; or the count of commands is a word or zero. For floodguard "on" is
    // refused, while "off" is a valid word, as the guard test's script shows.
    for (const char* text : {"0 hang\n", "0 hang soon\n", "0 hang 12345678901\n", "0 floodguard\n", "0 floodguard on\n",
             "0 floodguard -5\n", "0 roundtrip\n", "0 roundtrip off\n", "0 hangontext\n", "0 awaitread\n",
             "0 awaitname\n", "0 awaitname soon\n", "0 awaitcommand 100\n", "0 awaittook\n", "0 awaittaken 100\n",
             "0 awaittaken 100 two\n", "0 awaittaken 100 0\n"}) {
        WriteWholeFile(script, text);
        ChildProcess process = Start("--hidden --script \"" + script + "\"");
        ASSERT_TRUE(process.Started());
        // The exit code 2 tells a refused script from one that ran and missed an await, which ends
        // with 3. Waiting here also means the program is gone before the next round rewrites the
        // same file.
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
    // At 0 the kill is taken, and the two says after it are ignored, each starting the second
    // again. By 1500 that second is over, so the team chat is taken. Lines with the same time run
    // in the order written: the guard is off before "say x;say y", which would otherwise fall into
    // the team chat's second. The quit at 3000 leaves time for the chat lines to come back.
    WriteWholeFile(script, "0 type kill;say Good luck, Bob.\n"
                           "0 chat hi all\n"
                           "1500 teamchat go\n"
                           "1500 floodguard off\n"
                           "1500 type say x;say y\n"
                           "3000 quit\n");
    ChildProcess process = Start("--hidden --script \"" + script + "\" --transcript \"" + transcript + "\"");
    ASSERT_TRUE(process.Started());
    EXPECT_EQ(WaitForExit(process), 0u);

    std::vector<std::pair<std::string, std::string>> server;
    std::vector<std::string> chat;
    for (const TranscriptEntry& line : testsupport::ReadTranscript(transcript)) {
        // Server verdicts and chat lines are kept in separate lists, because a chat line comes
        // back a round trip after its command and its place among later verdicts depends on
        // timing. The ": " after the speaker picks out the chat: no echo of a typed line in this
        // script contains it.
        if (line.kind == "took" || line.kind == "ignored")
            server.emplace_back(line.kind, line.text);
        else if (line.kind == "print" && line.text.find(": ") != std::string::npos)
            chat.push_back(line.text);
    }
    EXPECT_EQ(
        server, (std::vector<std::pair<std::string, std::string>>{{"took", "kill"}, {"ignored", "say Good luck, Bob."},
                    {"ignored", "say \"hi all\""}, {"took", "say_team \"go\""}, {"took", "say x"}, {"took", "say y"}}));
    EXPECT_EQ(chat, (std::vector<std::string>{"(Padawan): go", "Padawan: x", "Padawan: y"}));
    DeleteFileA(script.c_str());
    DeleteFileA(transcript.c_str());
}

// The times are dropped because they differ from run to run; kinds, texts and their order can be
// compared exactly.
std::vector<std::pair<std::string, std::string>> KindsAndTexts(const std::string& transcript)
{
    std::vector<std::pair<std::string, std::string>> seen;
    for (const TranscriptEntry& line : testsupport::ReadTranscript(transcript))
        seen.emplace_back(line.kind, line.text);
    return seen;
}

// The tab before the text and the newline after it make this match a whole entry: "took" is not
// found inside a longer print, nor in an entry of the kind "took", and a line still being written
// does not count yet. It can therefore be polled while the program runs.
bool Printed(const std::string& transcript, const std::string& line)
{
    return ReadWholeFile(transcript).find("\tprint\t" + line + "\n") != std::string::npos;
}

// Each await goes on once its event has come after the one that met the await before it:
// the name asked, a command executed (an ignored one too), a command the server took (an
// ignored one does not count), a number of commands taken.
TEST(StandinProgram, AwaitsStepOnWhatThePeerDoes)
{
    const std::string script = TempPath("await-script.txt");
    const std::string transcript = TempPath("await-transcript.txt");
    // All steps are due at 0, so the awaits alone set the pace. A round trip of 0 brings each chat
    // line back right after its say was taken, which gives the expected list below a fixed order.
    WriteWholeFile(script, "0 roundtrip 0\n"
                           "0 awaitname 30000\n"
                           "0 print asked\n"
                           "0 awaitcommand 30000 say two\n"
                           "0 print typed\n"
                           "0 awaittook 30000 say two\n"
                           "0 print took\n"
                           "0 awaittaken 30000 2\n"
                           "0 print both\n"
                           "0 quit\n");
    ChildProcess process = Start("--hidden --script \"" + script + "\" --transcript \"" + transcript + "\"");
    ASSERT_TRUE(process.Started());
    ASSERT_TRUE(WaitUntil([] { return moxtrel::testsupport::ConsoleInputLine() != nullptr; }, 30000));

    moxtrel::testsupport::TypeIntoGame("name");
    ASSERT_TRUE(WaitUntil([&] { return Printed(transcript, "asked"); }, 30000));
    // The guard drops the second say of the frame: executed, not taken.
    moxtrel::testsupport::TypeIntoGame("say one;say two");
    ASSERT_TRUE(WaitUntil([&] { return Printed(transcript, "typed"); }, 30000));
    // Past the guard's second, so that the server takes it.
    PumpFor(1500);
    EXPECT_FALSE(Printed(transcript, "took")) << "an ignored command counted as taken";
    moxtrel::testsupport::TypeIntoGame("say two");
    ASSERT_TRUE(WaitUntil([&] { return Printed(transcript, "took"); }, 30000));
    PumpFor(1500);
    // The say that met awaittook does not count towards awaittaken, so this bow is the first of
    // the two and the next one is the second. Emotes pass the guard whatever the spacing.
    moxtrel::testsupport::TypeIntoGame("bow");
    EXPECT_FALSE(Printed(transcript, "both")) << "a command taken before the await counted";
    PumpFor(1500);
    moxtrel::testsupport::TypeIntoGame("bow");
    EXPECT_EQ(WaitForExit(process), 0u);

    // "say two" appears twice: the ignored one meets awaitcommand and lets "typed" through, and
    // only the later one, with its "took" entry, lets "took" through. A line typed with a
    // semicolon gives one echo but a command entry for each part.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"print", "]name"},
        {"command", "name"},
        {"print", "\"name\" is:\"Padawan\" default:\"Padawan\""},
        {"print", "asked"},
        {"print", "]say one;say two"},
        {"command", "say one"},
        {"took", "say one"},
        {"print", "Padawan: one"},
        {"command", "say two"},
        {"ignored", "say two"},
        {"print", "typed"},
        {"print", "]say two"},
        {"command", "say two"},
        {"took", "say two"},
        {"print", "Padawan: two"},
        {"print", "took"},
        {"print", "]bow"},
        {"command", "bow"},
        {"took", "bow"},
        {"print", "]bow"},
        {"command", "bow"},
        {"took", "bow"},
        {"print", "both"},
    };
    EXPECT_EQ(KindsAndTexts(transcript), expected);
    DeleteFileA(script.c_str());
    DeleteFileA(transcript.c_str());
}

// "awaitread" goes on once another program asks the output pane's length.
TEST(StandinProgram, AwaitsAReadOfItsPane)
{
    const std::string script = TempPath("await-read-script.txt");
    const std::string transcript = TempPath("await-read-transcript.txt");
    WriteWholeFile(script, "0 print first\n0 awaitread 30000\n0 print read\n0 quit\n");
    ChildProcess process = Start("--hidden --script \"" + script + "\" --transcript \"" + transcript + "\"");
    ASSERT_TRUE(process.Started());
    // Printed reads the transcript file and not the pane, so polling it cannot be the read the
    // script waits for.
    ASSERT_TRUE(WaitUntil([&] { return Printed(transcript, "first"); }, 30000));
    PumpFor(500);
    EXPECT_FALSE(Printed(transcript, "read")) << "went on before any read";
    HWND pane = moxtrel::testsupport::ConsolePane();
    ASSERT_NE(pane, nullptr);
    // Asking for the length is enough to meet the await; the text itself is never fetched.
    SendMessageA(pane, WM_GETTEXTLENGTH, 0, 0);
    EXPECT_EQ(WaitForExit(process), 0u);
    EXPECT_TRUE(Printed(transcript, "read"));
    DeleteFileA(script.c_str());
    DeleteFileA(transcript.c_str());
}

// An await whose deadline passes ends the program with 3 and names the step, as written,
// in the transcript; nothing after it runs.
TEST(StandinProgram, AnAwaitWhoseDeadlinePassesEndsTheScriptNamingTheStep)
{
    const std::string script = TempPath("missed-script.txt");
    const std::string transcript = TempPath("missed-transcript.txt");
    WriteWholeFile(script, "0 print begun\n0 awaittook 300 say never\n0 print not reached\n0 quit\n");
    ChildProcess process = Start("--hidden --script \"" + script + "\" --transcript \"" + transcript + "\"");
    ASSERT_TRUE(process.Started());
    // Reaching the quit would have ended the program with 0, so the 3 shows that the script
    // stopped at the await.
    EXPECT_EQ(WaitForExit(process), 3u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"print", "begun"},
        {"missed", "line 2: 0 awaittook 300 say never (waited 300 ms)"},
    };
    EXPECT_EQ(KindsAndTexts(transcript), expected);
    DeleteFileA(script.c_str());
    DeleteFileA(transcript.c_str());
}

// "hangontext": the console stops as another program's text (the one given) arrives in the
// input line, so that program's message times out; the line takes the text when the
// console goes on.
TEST(StandinProgram, HangsAsTheTextArrivesAndTakesItLate)
{
    const std::string script = TempPath("hang-on-text-script.txt");
    const std::string transcript = TempPath("hang-on-text-transcript.txt");
    // hangontext only arms the stop and lets the script go on at once, so "armed" tells the test
    // that the text may now be sent. If the text were lost in the stop, awaitcommand would miss
    // its deadline and the exit code would be 3.
    WriteWholeFile(script, "0 hangontext 2000 say late\n0 print armed\n0 awaitcommand 30000 say late\n0 quit\n");
    ChildProcess process = Start("--hidden --script \"" + script + "\" --transcript \"" + transcript + "\"");
    ASSERT_TRUE(process.Started());
    ASSERT_TRUE(WaitUntil([&] { return Printed(transcript, "armed"); }, 30000));
    HWND input = moxtrel::testsupport::ConsoleInputLine();
    ASSERT_NE(input, nullptr);

    DWORD_PTR result = 0;
    // SendMessageTimeoutA returns 0 when the receiver does not answer in time. A different text
    // must get its answer within the second, as the stop is tied to the exact text.
    EXPECT_NE(SendMessageTimeoutA(
                  input, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("say other"), SMTO_ABORTIFHUNG, 1000, &result),
        0)
        << "the console stopped on a text it does not wait for";
    // The sender gives up after 300 ms of a stop of 2000. Its timeout does not withdraw the
    // message: the window still handles the WM_SETTEXT once its thread goes on, which is why the
    // line holds the text below.
    EXPECT_EQ(
        SendMessageTimeoutA(input, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("say late"), SMTO_ABORTIFHUNG, 300, &result),
        0)
        << "the console took the text without stopping";
    ASSERT_TRUE(WaitUntil([&] { return moxtrel::testsupport::ConsoleAnswers(input); }, 30000));
    EXPECT_EQ(TextOf(input), "say late");
    SendMessageA(input, WM_CHAR, '\r', 1);
    EXPECT_EQ(WaitForExit(process), 0u);
    DeleteFileA(script.c_str());
    DeleteFileA(transcript.c_str());
}

TEST(StandinProgram, EndsWhenItsConsoleIsClosedFromOutside)
{
    // Without a script there is no quit step, so the WM_CLOSE is what has to end the program.
    ChildProcess process = Start("--hidden");
    ASSERT_TRUE(process.Started());
    HWND console = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (console = FindWindowA(ConsoleClassName, nullptr)) != nullptr; }, 30000));
    PostMessageA(console, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(process), 0u);
}

} // namespace
} // namespace moxtrel::standin
