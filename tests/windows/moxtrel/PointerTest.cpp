// The pointer on the window: a drag by the background or by the title keeps the grabbed
// point under the pointer from the first move on, and "?" opens the help box.

#include "EndToEndFixture.h"

namespace moxtrel::testsupport {
namespace {

LPARAM At(int x, int y)
{
    return MAKELPARAM(x, y);
}

POINT WindowCorner(HWND window)
{
    RECT area{};
    GetWindowRect(window, &area);
    return POINT{area.left, area.top};
}

struct DragCase {
    const char* name;
    POINT grab; // where the button goes down, in the window's pixels
};

class DragTest : public EndToEndTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragTest, WindowFollowsThePointer)
{
    Form1Driver form1 = StartMoxtrel(std::string("drag-") + GetParam().name);
    ASSERT_TRUE(form1.Window());
    const POINT grab = GetParam().grab;
    const POINT pointer{300, 300};
    ASSERT_TRUE(SetCursorPos(pointer.x, pointer.y));
    const POINT expected{pointer.x - grab.x, pointer.y - grab.y};
    SendMessageA(form1.Window(), WM_LBUTTONDOWN, MK_LBUTTON, At(grab.x, grab.y));
    // The warped pointer reaches the other process a moment later; each move reads it anew.
    POINT corner{};
    WaitUntil([&] {
        SendMessageA(form1.Window(), WM_MOUSEMOVE, MK_LBUTTON, At(grab.x + 1, grab.y + 1));
        corner = WindowCorner(form1.Window());
        return corner.x == expected.x && corner.y == expected.y;
    });
    SendMessageA(form1.Window(), WM_LBUTTONUP, 0, At(grab.x + 1, grab.y + 1));
    EXPECT_EQ(corner.x, expected.x);
    EXPECT_EQ(corner.y, expected.y);

    // The button is up: further moves leave the window where it is.
    ASSERT_TRUE(SetCursorPos(500, 500));
    SendMessageA(form1.Window(), WM_MOUSEMOVE, 0, At(grab.x, grab.y));
    const POINT after = WindowCorner(form1.Window());
    EXPECT_EQ(after.x, corner.x);
    EXPECT_EQ(after.y, corner.y);
    EXPECT_TRUE(CloseMoxtrel());
}

INSTANTIATE_TEST_SUITE_P(ByBackgroundOrTitle, DragTest,
    ::testing::Values(DragCase{"Background", POINT{125, 70}}, DragCase{"Title", POINT{40, 8}}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST_F(EndToEndTest, HelpLabelShowsTheHelpBox)
{
    Form1Driver form1 = StartMoxtrel("help");
    ASSERT_TRUE(form1.Window());
    form1.ClickLabel(Form1Control::HelpLabel);
    HWND box = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        box = FindWindowA(nullptr, "Commands");
        return box != nullptr && IsWindowVisible(box);
    }));
    EXPECT_EQ(MessageBoxText(box), "Use %n for the other persons name and %s for your own name.");
    EXPECT_EQ(GetWindow(box, GW_OWNER), form1.Window());
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitUntil([] { return FindWindowA(nullptr, "Commands") == nullptr; }));
    // The window goes on as before.
    EXPECT_TRUE(CloseMoxtrel());
}

} // namespace
} // namespace moxtrel::testsupport
