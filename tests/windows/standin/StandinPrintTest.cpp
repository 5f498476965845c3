// What the game's print does to the output pane: line breaks, colour codes, the leading
// '*', the cut of long prints, and the replacement of the whole text past 32,767 printed
// characters; and the transcript of events.

#include "StandinTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace moxtrel::standin {
namespace {

using namespace support;

// Sends prints, typed lines and clears to a hidden console in the same process and compares the
// pane's text, the recorded events or the transcript file with exact strings. The fixture builds a
// fresh console for each test, so the count of printed characters starts from nothing; within a
// test it carries over from print to print. The limit tests depend on that running count, so the
// order and exact length of their prints matter.
class StandinPrint : public ::testing::Test {
protected:
    StandinConsole console{"Padawan", true};
};

struct PrintCase {
    const char* print;
    const char* shown;
};

// LF CR gives one break but CR LF gives two. A '*' is dropped only as the very first character, so
// "^1*x" keeps its star. In "^^1x^" the first caret stays because no digit follows it, "^1" goes,
// and the last caret stays: "^x^".
const PrintCase PrintCases[] = {
    {"Bob connected\n", "Bob connected\r\n"},
    {"a\rb", "a\r\nb"},
    {"a\n\rb", "a\r\nb"},
    {"a\r\nb", "a\r\n\r\nb"},
    {"a\n\nb\n", "a\r\n\r\nb\r\n"},
    {"^1Bob^7 has become engaged in a duel with ^0Padawan^7!", "Bob has become engaged in a duel with Padawan!"},
    {"^8eight ^9nine", "^8eight ^9nine"},
    {"^^1x^", "^x^"},
    {"*Bob entered the game\n", "Bob entered the game\r\n"},
    {"**x", "*x"},
    {"a*b", "a*b"},
    {"^1*x", "*x"},
    {"", ""},
};

TEST_F(StandinPrint, ShowsEachPrintByTheGamesRules)
{
    for (const PrintCase& print : PrintCases) {
        SCOPED_TRACE(print.print);
        console.Clear();
        console.Print(print.print);
        EXPECT_EQ(console.PaneText(), print.shown);
    }
}

TEST_F(StandinPrint, AppendsAtTheEndWhateverIsSelected)
{
    console.Print("Bob ");
    // Selects "Bo". Text put in at the selection would overwrite those letters, so the expected
    // result needs the append to ignore it.
    SendMessageA(console.OutputPane(), EM_SETSEL, 0, 2);
    console.Print("connected\n");
    EXPECT_EQ(console.PaneText(), "Bob connected\r\n");
}

TEST_F(StandinPrint, EachLineOfAPrintIsAnEvent)
{
    console.Print("^2Bob connected\nBob entered the game\npartial");
    EXPECT_EQ(Prints(console), (std::vector<std::string>{"Bob connected", "Bob entered the game", "partial"}));
}

std::string Counting(std::size_t length)
{
    std::string text;
    // The letters repeat only after 26, so a cut that is off by a few characters changes the text
    // and not just its length.
    for (std::size_t i = 0; i < length; ++i)
        text += static_cast<char>('a' + i % 26);
    return text;
}

TEST_F(StandinPrint, APrintLongerThan16383KeepsItsEnd)
{
    const std::string whole = Counting(16383);
    console.Print(whole);
    EXPECT_EQ(console.PaneText(), whole);

    console.Clear();
    // 20,001 characters go in and the last 16,383 stay, so the first 3,618 are lost, the star
    // among them.
    const std::string longer = "*" + Counting(20000);
    console.Print(longer);
    EXPECT_EQ(console.PaneText(), longer.substr(longer.size() - 16383));
}

// Prints lines of `shown` characters in all (each line 10,000 at most, with its CR LF).
void PrintLinesOf(StandinConsole& console, std::size_t shown, char fill)
{
    while (shown > 0) {
        // The LF is shown as CR LF, hence the two characters taken off: 32,767 becomes three lines
        // of 10,000 and one of 2,767. A total must not leave a last piece of 1, since line - 2 is
        // unsigned and would wrap.
        const std::size_t line = std::min<std::size_t>(shown, 10000);
        console.Print(std::string(line - 2, fill) + "\n");
        shown -= line;
    }
}

TEST_F(StandinPrint, PastTheLimitThePrintReplacesTheWholeTextAndTheCountStartsAgain)
{
    PrintLinesOf(console, 32767, 'a');
    EXPECT_EQ(console.PaneText().size(), 32767u) << "exactly the limit is still appended";

    console.Print("bb\n");
    EXPECT_EQ(console.PaneText(), "bb\r\n");

    // The count now stands at 4: 32,763 more fit, one more replaces again.
    PrintLinesOf(console, 32763, 'c');
    EXPECT_EQ(console.PaneText().size(), 32767u);
    EXPECT_EQ(console.PaneText().substr(0, 4), "bb\r\n");
    console.Print("d");
    EXPECT_EQ(console.PaneText(), "d");
}

TEST_F(StandinPrint, EchoesCountAndClearingStartsTheCountAgain)
{
    PrintLinesOf(console, 30000, 'a');
    console.Clear();
    PrintLinesOf(console, 31744, 'b');
    EXPECT_EQ(console.PaneText().size(), 31744u);

    const std::string typed(1020, 't'); // "]" + typed + CR LF = 1,023: exactly up to the limit
    TypeLine(console, typed);
    EXPECT_EQ(console.PaneText().size(), 32767u);
    // The pane stands at 31,744 + 1,023 = 32,767, so the six characters of this echo pass the
    // limit and replace the text. Were echoes not counted, they would be appended.
    TypeLine(console, "bow");
    EXPECT_EQ(console.PaneText(), "]bow\r\n");
}

std::string TempPath(const std::string& name)
{
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + "standin-" + std::to_string(GetCurrentProcessId()) + "-" + name;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The transcript lines without their times, checking that each time is a number.
std::vector<std::string> WithoutTimes(const std::string& transcript)
{
    std::vector<std::string> lines;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);) {
        const std::size_t tab = line.find('\t');
        // The first non-digit must be the tab itself, with at least one digit before it. A line
        // that fails stays in the list with a mark, so the comparison shows it.
        if (tab == std::string::npos || tab == 0 || line.find_first_not_of("0123456789") != tab) {
            lines.push_back("<bad line> " + line);
            continue;
        }
        lines.push_back(line.substr(tab + 1));
    }
    return lines;
}

TEST_F(StandinPrint, TheTranscriptHasEveryEventAsSoonAsItHappens)
{
    const std::string path = TempPath("transcript.txt");
    {
        // The inner scope closes this stream, and so writes it out, before the console opens the
        // file. The line must survive, because SetTranscript adds to an existing file.
        std::ofstream earlier(path, std::ios::binary | std::ios::trunc);
        earlier << "0\tprint\tearlier\n";
    }
    console.PrintLine("not in the transcript");
    console.SetTranscript(path);
    console.PrintLine("Bob connected");
    // Read while the console still holds the file open.
    EXPECT_EQ(WithoutTimes(ReadFile(path)), (std::vector<std::string>{"print\tearlier", "print\tBob connected"}));

    console.SetServerRules(ListenServer);
    TypeLine(console, "say hi");
    console.RunFrame();
    EXPECT_EQ(
        WithoutTimes(ReadFile(path)), (std::vector<std::string>{"print\tearlier", "print\tBob connected",
                                          "print\t]say hi", "command\tsay hi", "took\tsay hi", "print\tPadawan: hi"}));
    console.Close();
    DeleteFileA(path.c_str());
}

} // namespace
} // namespace moxtrel::standin
