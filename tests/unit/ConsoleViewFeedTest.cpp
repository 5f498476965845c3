// The console view's feed: the snapshots it takes at start.
#include "Form1Fixture.h"

#include "mainwindow/ConsoleViewFeed.h"

namespace moxtrel::form1_test {
namespace {

// Both snapshots start from the console's text, or from nothing without the game; the view
// is left alone until a tick.
TEST(ConsoleViewFeedTest, SnapshotsAtStartHoldTheConsolesText)
{
    struct Case {
        const char* name;
        bool gameThere;
        const char* printed;
        const char* snapshot;
    };
    const Case cases[] = {
        {"a line", true, "hello\r\n", "hello\r\n"},
        {"an empty console", true, "", ""},
        {"no game", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimDesktop sim;
        SimConsole console{sim};
        console.Print(c.printed);
        if (!c.gameThere)
            console.Close();
        Journal journal;
        FakeView view{journal};
        ConsoleViewFeed feed{sim, view};
        feed.TakeSnapshots();
        EXPECT_EQ(feed.ConsoleTxt(), c.snapshot);
        EXPECT_EQ(feed.NewTxt(), c.snapshot);
        EXPECT_TRUE(journal.empty());
    }
}

} // namespace
} // namespace moxtrel::form1_test
