// The main window controller: dragging the window.
#include "Form1Fixture.h"

namespace moxtrel::form1_test {
namespace {

// ---- dragging

TEST_F(Form1Test, DragFromTheBackgroundKeepsTheGrabbedPointUnderThePointer)
{
    Start();
    view.left = 1500; // 100 pixels
    view.top = 3000;  // 200 pixels
    // The grab lies 20 by 30 pixels inside the window, so the first pointer, 120, 230, is where
    // that point already is: 120 * 15 - 300 leaves 1500 and 230 * 15 - 450 leaves 3000.
    controller.FormMouseDown(300, 450);
    for (ScreenPoint pointer : {ScreenPoint{120, 230}, ScreenPoint{127, 233}, ScreenPoint{90, 400}}) {
        view.cursor = pointer;
        controller.FormMouseMove(300, 450);
        EXPECT_EQ(view.left + 300, pointer.x * 15);
        EXPECT_EQ(view.top + 450, pointer.y * 15);
    }
    // The last pointer, 90, 400, gives 400 * 15 - 450 = 5550 and 90 * 15 - 300 = 1050; the two
    // positions also pin that the top is set before the left.
    EXPECT_EQ(journal.end()[-2], "SetTop 5550");
    EXPECT_EQ(journal.end()[-1], "SetLeft 1050");

    controller.FormMouseUp(300, 450);
    EXPECT_EQ(controller.Drag(), DragState::Idle);
    journal.clear();
    view.cursor = {0, 0};
    controller.FormMouseMove(10, 10);
    // A move without a drag still journals its colour resets, so this filters on "Set" instead of
    // expecting an empty journal.
    EXPECT_TRUE(EntriesStartingWith("Set").empty());
}

TEST_F(Form1Test, DragFromTheTitleShiftsByTheLabelsOffsetFirstThenFollows)
{
    Start();
    view.left = 1300;
    view.top = 3000;
    // 150, 90 within the label, which sits at 200, 30 within the window.
    view.cursor = {(1300 + 200 + 150) / 15, (3000 + 30 + 90) / 15};
    controller.TitleStripMouseDown(150, 90);
    // The label's 150, 90 is used as if measured from the window's corner: with the pointer at
    // pixel 110, 208, the left becomes 110 * 15 - 150 = 1500.
    controller.TitleStripMouseMove(150, 90);
    EXPECT_EQ(view.left, 1300 + 200);
    EXPECT_EQ(view.top, 3000 + 30);

    view.cursor.x += 10;
    view.cursor.y -= 4;
    // The label's offset is not added a second time: 10 pixels right and 4 up are just 150 and -60
    // twips.
    controller.TitleStripMouseMove(150, 90);
    EXPECT_EQ(view.left, 1500 + 150);
    EXPECT_EQ(view.top, 3030 - 60);

    controller.TitleStripMouseUp(150, 90);
    EXPECT_EQ(controller.Drag(), DragState::Idle);
}

TEST_F(Form1Test, DragUsesFifteenTwipsPerPixelWhateverTheScreen)
{
    Start();
    view.twipsPerPixel = 12;
    view.cursor = {100, 100};
    controller.FormMouseDown(0, 0);
    controller.FormMouseMove(0, 0);
    // 1500 twips are 125 pixels here: the window lands off the pointer.
    EXPECT_EQ(view.left, 1500);
    EXPECT_EQ(view.top, 1500);
}

TEST_F(Form1Test, MinimisedWindowIgnoresTheBackgroundButNotTheTitle)
{
    Start();
    view.minimised = true;
    controller.FormMouseDown(10, 20);
    EXPECT_EQ(controller.Drag(), DragState::Idle);

    controller.TitleStripMouseDown(10, 20);
    EXPECT_EQ(controller.Drag(), DragState::Held);
    EXPECT_EQ(controller.GrabX(), 10);
    EXPECT_EQ(controller.GrabY(), 20);

    journal.clear();
    controller.FormMouseMove(10, 20);
    EXPECT_TRUE(EntriesStartingWith("CursorPos").empty());
    controller.TitleStripMouseMove(10, 20);
    EXPECT_EQ(EntriesStartingWith("CursorPos").size(), 1u);

    // Held came from the title, and a minimised window's background release must not end it.
    controller.FormMouseUp(10, 20);
    EXPECT_EQ(controller.Drag(), DragState::Held);
    controller.TitleStripMouseUp(10, 20);
    EXPECT_EQ(controller.Drag(), DragState::Idle);
}

} // namespace
} // namespace moxtrel::form1_test
