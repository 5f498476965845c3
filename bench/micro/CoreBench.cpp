// The per-poll work of the core, natively: what six scanners and the rows of three of them
// cost on every change of a full console.
#include "ChatScan/ConsoleLineReader.h"
#include "consolebridge/JAConsole.h"
#include "mainwindow/ChatScanners.h"
#include "responder/Form1Data.h"
#include "responder/Outbox.h"
#include "responder/Responder.h"
#include "platform/Clock.h"

#include <benchmark/benchmark.h>

#include <string>

namespace moxtrel {
namespace {

// A console of 32,767 characters made of chat lines, ending with a line break.
std::string FullConsole()
{
    std::string text;
    for (int n = 0; text.size() < 32767 - 64; ++n)
        text += "Player" + std::to_string(n % 40) + ": some chat line number " + std::to_string(n) + "\r\n";
    text += std::string(32767 - text.size() - 2, 'x') + "\r\n";
    return text;
}

void BM_GetLastLineFullConsole(benchmark::State& state)
{
    const std::string console = FullConsole();
    for (auto _ : state)
        benchmark::DoNotOptimize(JAConsole::GetLastLine(console));
}
BENCHMARK(BM_GetLastLineFullConsole);

// A change of a full console as the reader takes it: its reading before the change, then
// the one with a chat line more, which yields that line.
void BM_NewLineOfAFullConsole(benchmark::State& state)
{
    JAConsole::PaneReading before;
    before.pane = 1;
    before.text = FullConsole();
    before.length = before.text->size();
    JAConsole::PaneReading after = before;
    *after.text += "Bob: one more chat line\r\n";
    after.length = after.text->size();
    for (auto _ : state) {
        ConsoleLineReader reader;
        reader.Take(before);
        benchmark::DoNotOptimize(reader.Take(after));
    }
}
BENCHMARK(BM_NewLineOfAFullConsole);

void BM_FillTemplate(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FillTemplate("Good fight, %n! from %s, %n", "Bob the Duellist", "Padawan"));
}
BENCHMARK(BM_FillTemplate);

class CountingOutbox final : public Outbox {
public:
    void Answer(const std::string& command) override { sent += command.size(); }
    void AnswerAfter(double, LateCommand) override {}
    void AskName() override {}
    bool TakesAnswers() const override { return true; }
    std::size_t sent = 0;
};

class SteadyClock final : public Clock {
public:
    double Seconds() override { return 0.0; }
};

// The rows of the scanners 2, 6 and 1 on one line, all rules on, nothing sent for a chat
// line and one answer for a matching one.
void BM_ScannerRowsOnOneLine(benchmark::State& state, const char* line)
{
    Form1Data data;
    for (const RuleRow& row : kRuleTable) {
        data.SwitchOf(row.number) = "true";
        data.TemplateOf(row.number) = row.defaultTemplate;
    }
    CountingOutbox outbox;
    SteadyClock clock;
    PlayerName player(clock, outbox);
    player.FollowReply("\"name\" is:\"Padawan\" default:\"Padawan\""); // the game told the name
    Responder responder(data, player, clock, outbox);
    const std::string text(line);
    for (auto _ : state) {
        responder.Run(kChatScanners[1], text);
        responder.Run(kChatScanners[5], text);
        responder.Run(kChatScanners[0], text);
    }
    benchmark::DoNotOptimize(outbox.sent);
}
BENCHMARK_CAPTURE(BM_ScannerRowsOnOneLine, chat, "Bob: anyone up for a duel on the bridge?");
BENCHMARK_CAPTURE(BM_ScannerRowsOnOneLine, duelLost, "Bob has defeated Padawan!");

} // namespace
} // namespace moxtrel

BENCHMARK_MAIN();
