// The per-poll work of the core, natively: what six scanners and three rule handlers
// cost on every change of a full console.
#include "consolebridge/JAConsole.h"
#include "responder/Form1Data.h"
#include "responder/Responder.h"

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

void BM_FillTemplate(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FillTemplate("Good fight, %n! from %s, %n", "Bob the Duellist", "Padawan"));
}
BENCHMARK(BM_FillTemplate);

// The three rule handlers on one line, all rules on, nothing sent for a chat line and
// one answer for a matching one.
void BM_RuleHandlersOnOneLine(benchmark::State& state, const char* line)
{
    Form1Data data;
    data.UserNameGiven = true; // as after the game's reply to the name query
    for (const RuleRow& row : kRuleTable) {
        data.EnabledOf(row.number) = "true";
        data.TemplateOf(row.number) = row.defaultTemplate;
    }
    std::size_t sent = 0;
    Responder responder(data, [&sent](const std::string& command) { sent += command.size(); }, [](int) {});
    const std::string text(line);
    for (auto _ : state) {
        responder.OnChatScan2(text);
        responder.OnChatScan6(text);
        responder.OnChatScan1(text);
    }
    benchmark::DoNotOptimize(sent);
}
BENCHMARK_CAPTURE(BM_RuleHandlersOnOneLine, chat, "Bob: anyone up for a duel on the bridge?");
BENCHMARK_CAPTURE(BM_RuleHandlersOnOneLine, duelLost, "Bob has defeated Padawan!");

} // namespace
} // namespace moxtrel

BENCHMARK_MAIN();
