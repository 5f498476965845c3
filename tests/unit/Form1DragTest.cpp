// The main window controller: dragging the window.
#include "Form1Fixture.h"

namespace moxtrel::form1_test {
namespace {

// ---- dragging

// The grabbed point of the window stays under the pointer from the first move on, at
// each screen scale (96, 120, 144 and 192 pixels per inch), whether the press was on the
// background (positions within the window) or on the title (positions within the label,
// which sits 200, 30 within the window).
TEST_F(Form1Test, DragKeepsTheGrabbedPointUnderThePointerAtEveryScale)
{
    struct Case {
        float twipsPerPixel;
        bool byTitle;
    };
    const Case cases[] = {
        {15, false}, {12, false}, {10, false}, {7.5f, false}, {15, true}, {12, true}, {10, true}, {7.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(
            std::to_string(c.twipsPerPixel) + (c.byTitle ? " twips per pixel, by the title" : ", by the background"));
        StartedForm1 local(desktop, clock);
        FakeView& v = local.view;
        v.twipsPerPixel = c.twipsPerPixel;
        v.left = 120 * c.twipsPerPixel;
        v.top = 200 * c.twipsPerPixel;
        const Twips x = 150, y = 90; // within the reporting control
        const Twips inWindowX = c.byTitle ? 200 + x : x, inWindowY = c.byTitle ? 30 + y : y;
        const ScreenPoint pressed = v.ScreenPointOf(inWindowX, inWindowY);
        v.cursor = pressed;
        c.byTitle ? local.controller.TitleStripMouseDown(x, y) : local.controller.FormMouseDown(x, y);
        for (ScreenPoint pointer : {pressed, ScreenPoint{pressed.x + 1, pressed.y},
                 ScreenPoint{pressed.x + 100, pressed.y + 50}, ScreenPoint{pressed.x - 37, pressed.y - 211}}) {
            v.cursor = pointer;
            c.byTitle ? local.controller.TitleStripMouseMove(x, y) : local.controller.FormMouseMove(x, y);
            const ScreenPoint grabbed = v.ScreenPointOf(inWindowX, inWindowY);
            EXPECT_EQ(grabbed.x, pointer.x);
            EXPECT_EQ(grabbed.y, pointer.y);
        }
        c.byTitle ? local.controller.TitleStripMouseUp(x, y) : local.controller.FormMouseUp(x, y);
        // Released, the window stays where it is.
        local.journal.clear();
        v.cursor = {0, 0};
        c.byTitle ? local.controller.TitleStripMouseMove(x, y) : local.controller.FormMouseMove(x, y);
        EXPECT_TRUE(std::none_of(local.journal.begin(), local.journal.end(),
            [](const std::string& entry) { return entry.rfind("MoveTo", 0) == 0; }));
    }
}

TEST_F(Form1Test, MinimisedWindowIgnoresTheBackgroundButNotTheTitle)
{
    Start();
    view.minimised = true;
    // Whether the window follows the pointer when it next moves over the title.
    const auto followsPointer = [this] {
        journal.clear();
        view.cursor = ScreenPoint{view.cursor.x + 40, view.cursor.y + 25};
        controller.TitleStripMouseMove(10, 20);
        return !EntriesStartingWith("MoveTo").empty();
    };
    view.cursor = view.ScreenPointOf(10, 20);
    controller.FormMouseDown(10, 20);
    EXPECT_FALSE(followsPointer());

    view.cursor = view.ScreenPointOf(210, 50);
    controller.TitleStripMouseDown(10, 20);
    ASSERT_TRUE(followsPointer());
    // The grabbed point within the window, where the label sits at 200, 30, is under the pointer.
    const ScreenPoint grabbed = view.ScreenPointOf(210, 50);
    EXPECT_EQ(grabbed.x, view.cursor.x);
    EXPECT_EQ(grabbed.y, view.cursor.y);

    journal.clear();
    controller.FormMouseMove(10, 20);
    EXPECT_TRUE(EntriesStartingWith("CursorPos").empty());
    controller.TitleStripMouseMove(10, 20);
    EXPECT_EQ(EntriesStartingWith("CursorPos").size(), 1u);

    controller.FormMouseUp(10, 20);
    EXPECT_TRUE(followsPointer());
    controller.TitleStripMouseUp(10, 20);
    EXPECT_FALSE(followsPointer());
}

} // namespace
} // namespace moxtrel::form1_test
