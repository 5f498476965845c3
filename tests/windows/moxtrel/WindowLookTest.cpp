// Screenshots of the running window, checked at a few pixels: the black surface, the
// frame lines and label texts in the normal colour, the hover highlight and the console
// panel. The pictures stay in the build folder's screenshots folder.

#include "EndToEndFixture.h"
#include "Screenshot.h"

#include "mainwindow/Form1Layout.h"

namespace moxtrel::testsupport {
namespace {

// Wine's 96 dpi screen: 15 twips to the pixel.
int Px(Twips twips)
{
    return static_cast<int>(twips / 15.0f + 0.5f);
}

RECT AreaOf(Form1Control control)
{
    for (const ControlRow& row : kForm1Controls) {
        if (row.id == control)
            return RECT{Px(row.left), Px(row.top), Px(row.left) + Px(row.width), Px(row.top) + Px(row.height)};
    }
    return RECT{};
}

// A point of the background between RuleList's box and the UserName box.
constexpr POINT kBackground{125, 70};

class WindowLookTest : public EndToEndTest {
protected:
    // The window as the screen shows it once `ready` holds of it (the paint follows the
    // change a moment later), saved under `name` either way.
    Screenshot ShotWhen(
        const Form1Driver& form1, const std::string& name, const std::function<bool(const Screenshot&)>& ready)
    {
        Screenshot shot;
        WaitUntil([&] {
            shot = Screenshot::OfWindow(form1.Window());
            return !shot.Empty() && ready(shot);
        });
        shot.SaveBmp(ScreenshotPath(name));
        return shot;
    }
};

TEST_F(WindowLookTest, NarrowWindowIsBlackWithFrameAndLabelsInTheNormalColour)
{
    Form1Driver form1 = StartMoxtrel("look-narrow");
    ASSERT_TRUE(form1.Window());
    // The child controls paint a moment after the window's own surface.
    const Screenshot shot = ShotWhen(form1, "narrow", [](const Screenshot& s) {
        return s.Contains(AreaOf(Form1Control::TitleStrip), kNormalColour) &&
               s.Contains(AreaOf(Form1Control::EnableBox), kNormalColour);
    });
    ASSERT_FALSE(shot.Empty());
    EXPECT_EQ(shot.Width(), 193);
    EXPECT_EQ(shot.Height(), 127);
    EXPECT_EQ(shot.At(140, 10), kBlack);                      // title strip, past the title
    EXPECT_EQ(shot.At(kBackground.x, kBackground.y), kBlack); // main area
    EXPECT_EQ(shot.At(100, Px(15)), kNormalColour);           // frame, top edge
    EXPECT_EQ(shot.At(Px(10), 60), kNormalColour);            // frame, left edge
    EXPECT_EQ(shot.At(100, Px(240)), kNormalColour);          // under the title strip
    for (Form1Control label :
        {Form1Control::TitleStrip, Form1Control::ExitLabel, Form1Control::HelpLabel, Form1Control::ConsoleLabel}) {
        EXPECT_TRUE(shot.Contains(AreaOf(label), kNormalColour)) << "label " << static_cast<int>(label);
        EXPECT_FALSE(shot.Contains(AreaOf(label), kHighlightColour)) << "label " << static_cast<int>(label);
    }
    EXPECT_TRUE(shot.Contains(AreaOf(Form1Control::EnableBox), kNormalColour));
    EXPECT_TRUE(CloseMoxtrel());
}

TEST_F(WindowLookTest, HoverLightsALabelAndTheCheckBoxUntilTheBackgroundIsCrossed)
{
    Form1Driver form1 = StartMoxtrel("look-hover");
    ASSERT_TRUE(form1.Window());
    for (Form1Control control : {Form1Control::ExitLabel, Form1Control::EnableBox}) {
        form1.MoveOver(control);
        const RECT area = AreaOf(control);
        const std::string name = control == Form1Control::ExitLabel ? "hover-x" : "hover-check1";
        const Screenshot lit =
            ShotWhen(form1, name, [&](const Screenshot& s) { return s.Contains(area, kHighlightColour); });
        EXPECT_TRUE(lit.Contains(area, kHighlightColour)) << name;

        form1.MoveOverBackground(kBackground.x, kBackground.y);
        const Screenshot reset = ShotWhen(form1, name + "-reset", [&](const Screenshot& s) {
            return !s.Contains(area, kHighlightColour) && s.Contains(area, kNormalColour);
        });
        EXPECT_FALSE(reset.Contains(area, kHighlightColour)) << name;
    }
    EXPECT_TRUE(CloseMoxtrel());
}

TEST_F(WindowLookTest, OpenPanelWidensTheWindowAndKeepsConsoleLit)
{
    Form1Driver form1 = StartMoxtrel("look-panel");
    ASSERT_TRUE(form1.Window());
    const RECT console = AreaOf(Form1Control::ConsoleLabel);

    form1.ClickLabel(Form1Control::ConsoleLabel);
    ASSERT_TRUE(WaitUntil([&] { return form1.WidthPixels() == 450; }));
    form1.MoveOverBackground(kBackground.x, kBackground.y);
    // The console view's separate scroll bars look as the box's own did: a plain face in
    // the horizontal bar's track (no dotted pattern) and in the square between the bars.
    // They are child windows and paint after the window's own surface.
    const RECT view = AreaOf(Form1Control::ConsoleView);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const int barMiddle = view.bottom - GetSystemMetrics(SM_CYHSCROLL) / 2;
    const Screenshot open = ShotWhen(form1, "panel-open", [&](const Screenshot& s) {
        return s.Width() == 450 && s.Contains(console, kHighlightColour) && s.At(view.left + 100, barMiddle) == face &&
               s.At(view.left + 101, barMiddle) == face && s.At(view.right - 4, view.bottom - 4) == face;
    });
    EXPECT_TRUE(open.Contains(console, kHighlightColour));
    EXPECT_EQ(open.At(300, Px(1880)), kNormalColour); // PanelBottomEdge continues the bottom edge
    EXPECT_EQ(open.At(300, Px(15)), kNormalColour);   // PanelTopEdge continues the top edge
    EXPECT_EQ(open.At(Px(6720), 60), kNormalColour);  // the wide window's right edge
    EXPECT_TRUE(open.Contains(AreaOf(Form1Control::ClosePanelLabel), kNormalColour)); // "Close"
    EXPECT_TRUE(open.Contains(AreaOf(Form1Control::SendLabel), kNormalColour));       // "Send"
    EXPECT_EQ(open.At(view.left + 100, barMiddle), face);
    EXPECT_EQ(open.At(view.left + 101, barMiddle), face);
    EXPECT_EQ(open.At(view.right - 4, view.bottom - 4), face);
    // No game runs: the console view says so.
    EXPECT_TRUE(WaitUntil([&] { return form1.Text(Form1Control::ConsoleView) == "Jedi Academy not found."; }))
        << (FindWindowA(kConsoleClass, nullptr) ? "another run's console is open in this Wine prefix" : "");

    form1.ClickLabel(Form1Control::ClosePanelLabel);
    ASSERT_TRUE(WaitUntil([&] { return form1.WidthPixels() == 193; }));
    form1.MoveOverBackground(kBackground.x, kBackground.y);
    const Screenshot closed = ShotWhen(form1, "panel-closed", [&](const Screenshot& s) {
        return s.Width() == 193 && !s.Contains(console, kHighlightColour) && s.Contains(console, kNormalColour);
    });
    EXPECT_FALSE(closed.Contains(console, kHighlightColour));
    EXPECT_TRUE(closed.Contains(console, kNormalColour));
    EXPECT_TRUE(CloseMoxtrel());
}

} // namespace
} // namespace moxtrel::testsupport
