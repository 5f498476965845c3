// The main window controller: hover colours, the help box and the console panel.
#include "Form1Fixture.h"

namespace moxtrel::form1_test {
namespace {

// ---- hover highlights

TEST_F(Form1Test, BackgroundMoveResetsInItsOrder)
{
    Start();
    controller.FormMouseMove(100, 100);
    // Comparing the whole journal pins the order and also shows that an idle move neither reads
    // the cursor nor moves the window.
    EXPECT_EQ(journal, (Journal{"Colour TrayLabel normal", "Colour HelpLabel normal", "Colour ClosePanelLabel normal",
                           "Colour SendLabel normal", "Colour ExitLabel normal", "Colour ConsoleLabel normal",
                           "Colour EnableBox normal"}));
}

TEST_F(Form1Test, ALabelStaysLitUntilThePointerCrossesTheBackground)
{
    Start();
    for (Form1Control control :
        {Form1Control::ExitLabel, Form1Control::TrayLabel, Form1Control::HelpLabel, Form1Control::ConsoleLabel,
            Form1Control::SendLabel, Form1Control::ClosePanelLabel, Form1Control::EnableBox}) {
        controller.HighlightMouseMove(control);
        EXPECT_EQ(view.colours[control], kHighlightColour);
    }
    // Leaving "X" off the window's edge crosses no background.
    EXPECT_EQ(view.colours[Form1Control::ExitLabel], kHighlightColour);
    journal.clear();
    for (Form1Control control : {Form1Control::TitleStrip, Form1Control::RuleList, Form1Control::UserName,
             Form1Control::TemplateBox, Form1Control::ConsoleView, Form1Control::CommandLine})
        controller.HighlightMouseMove(control);
    EXPECT_TRUE(journal.empty());

    controller.FormMouseMove(100, 100);
    for (auto& [control, colour] : view.colours)
        EXPECT_EQ(colour, kNormalColour) << NameOf(control);
}

TEST_F(Form1Test, ConsoleStaysLitOnlyAtExactlyTheWideWidth)
{
    struct Case {
        float twipsPerPixel;
        bool open;
        // The colour expected of ConsoleLabel after the background move.
        Colour label5;
    };
    // FakeView rounds a width to whole pixels, and the wide width is 6750 twips. At 12 twips per
    // pixel 562.5 rounds to 563 and reads back as 6756; at 14 it becomes 482 pixels, or 6748.
    // Neither equals 6750, so the label goes dark although the panel is open.
    const Case cases[] = {
        {15, true, kHighlightColour},
        {15, false, kNormalColour},
        {9, true, kHighlightColour}, // 750 pixels: exact
        {12, true, kNormalColour},   // 562.5 pixels: the width read back differs
        {14, true, kNormalColour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.twipsPerPixel);
        view.twipsPerPixel = c.twipsPerPixel;
        // Both branches set the width anew, because the width left by the previous row was rounded
        // at another scale.
        if (c.open)
            controller.ConsoleClick();
        else
            controller.ClosePanelClick();
        // Lit first, so that the background move has something to reset or to leave alone.
        controller.HighlightMouseMove(Form1Control::ConsoleLabel);
        controller.FormMouseMove(100, 100);
        EXPECT_EQ(view.colours[Form1Control::ConsoleLabel], c.label5);
    }
}

TEST_F(Form1Test, PanelClicksSetTheirValuesAgainEachTime)
{
    Start();
    controller.ConsoleClick();
    controller.ConsoleClick();
    EXPECT_EQ(view.width, kWideWidth);
    EXPECT_TRUE(view.lines[PanelLine::PanelBottomEdge]);
    EXPECT_TRUE(view.lines[PanelLine::PanelTopEdge]);

    // Lit by hand here to show that closing the panel resets the colour itself, without a
    // background move.
    controller.HighlightMouseMove(Form1Control::ConsoleLabel);
    controller.ClosePanelClick();
    EXPECT_EQ(view.width, kNarrowWidth);
    EXPECT_EQ(view.colours[Form1Control::ConsoleLabel], kNormalColour);
    EXPECT_FALSE(view.lines[PanelLine::PanelBottomEdge]);
    EXPECT_FALSE(view.lines[PanelLine::PanelTopEdge]);

    journal.clear();
    // The panel is already closed, yet the same four calls are made again: the click does not test
    // the current state first. The exact comparison also rules out a move of the window or of the
    // focus.
    controller.ClosePanelClick();
    EXPECT_EQ(journal,
        (Journal{"SetWidth 2895", "Colour ConsoleLabel normal", "PanelBottomEdge hidden", "PanelTopEdge hidden"}));
}

TEST_F(Form1Test, HelpBoxShowsItsTextAndTitle)
{
    Start();
    controller.HelpClick();
    // FakeView journals a message as title, text and style, so one comparison covers the three,
    // and that nothing else happened.
    EXPECT_EQ(journal, Journal{"Message Commands|Use %n for the other persons name and %s for your own name.|64"});
}

TEST_F(Form1Test, OpeningThePanelMovesTheWindowLeftJustAsFarAsThePanelNeeds)
{
    struct Case {
        const char* what;
        ScreenRect workArea;
        std::int32_t left;         // pixels, narrow
        std::int32_t expectedLeft; // once the panel is open, and after it closed again
    };
    // At 15 twips per pixel the narrow window is 193 pixels wide, the wide one 450.
    const Case cases[] = {
        {"far from the edge", {0, 0, 1280, 1024}, 400, 400},
        {"ending just at the edge", {0, 0, 1280, 1024}, 830, 830},
        {"near the edge", {0, 0, 1280, 1024}, 1000, 830},
        {"flush with the edge", {0, 0, 1280, 1024}, 1087, 830},
        {"on a second monitor", {1280, 0, 2560, 1024}, 2300, 2110},
        {"wider than a small work area", {0, 0, 400, 300}, 100, 0},
        {"beside a taskbar on the left", {60, 0, 400, 300}, 150, 60},
    };
    Start();
    for (const Case& c : cases) {
        view.workArea = c.workArea;
        view.left = static_cast<Twips>(c.left) * view.twipsPerPixel;
        // 1500 twips are exactly 100 pixels, so a MoveTo, which sets left and top from whole
        // pixels, can give the same top back.
        view.top = 1500;
        controller.ConsoleClick();
        EXPECT_EQ(view.WindowRect().left, c.expectedLeft) << c.what;
        EXPECT_EQ(view.top, 1500) << c.what << ": only sideways";
        // Closing does not undo the move, and it also leaves the window narrow for the next row.
        controller.ClosePanelClick();
        EXPECT_EQ(view.WindowRect().left, c.expectedLeft) << c.what << ": closing leaves it there";
    }
}

} // namespace
} // namespace moxtrel::form1_test
