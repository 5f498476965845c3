/*
 * Turns a control's id into a window or a point by way of the layout table, then sends there the
 * mouse and character messages that a user's input would cause. Layout places are in twips and
 * become pixels first. Controls with a window are matched by their top-left corner, while labels
 * have none and are reached at their centre on the form. Each lookup runs afresh, so no handle but
 * the form's is kept. SetRuleSwitch combines the steps: click the entry, confirm the selection,
 * then click the check box if its state differs.
 */
#include "tools/harness/win32/Form1Driver.h"

#include "mainwindow/Form1Layout.h"

#include <cmath>

namespace moxtrel::testsupport {

namespace {

// Wine's screens have 96 pixels to the inch: 15 twips to the pixel.
constexpr float kTwipsPerPixel = 15.0f;

int Pixels(Twips twips)
{
    // Rounds to the nearest pixel: 100 twips / 15 is 6.67 and gives 7. MatchPlace compares places
    // for equality, so a result one pixel off would leave the control unfound.
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

const ControlRow* RowOf(Form1Control control)
{
    for (const ControlRow& row : kForm1Controls) {
        if (row.id == control)
            return &row;
    }
    return nullptr;
}

struct ChildSearch {
    HWND parent;
    POINT place;
    HWND found;
};

BOOL CALLBACK MatchPlace(HWND child, LPARAM data)
{
    auto& search = *reinterpret_cast<ChildSearch*>(data);
    // EnumChildWindows also visits the children of children; one of those could share the wanted
    // place, so only direct children of the form count.
    if (GetParent(child) != search.parent)
        return TRUE;
    RECT area{};
    GetWindowRect(child, &area);
    POINT corner{area.left, area.top};
    ScreenToClient(search.parent, &corner);
    if (corner.x == search.place.x && corner.y == search.place.y) {
        search.found = child;
        return FALSE;
    }
    return TRUE;
}

LPARAM PointParam(int x, int y)
{
    // Mouse messages carry x in the low and y in the high 16 bits. Going through SHORT keeps a
    // negative coordinate readable: -1 travels as 0xFFFF.
    return MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(x)), static_cast<WORD>(static_cast<SHORT>(y)));
}

} // namespace

std::string MessageBoxText(HWND box)
{
    std::string text;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char className[32] = {};
        GetClassNameA(child, className, sizeof className);
        if (lstrcmpiA(className, "Static") != 0)
            continue;
        char buffer[512] = {};
        GetWindowTextA(child, buffer, sizeof buffer);
        // A static without text, such as an icon's, is passed over; if several have text, the last
        // one in sibling order is returned.
        if (buffer[0])
            text = buffer;
    }
    return text;
}

HWND Form1Driver::Control(Form1Control control) const
{
    const ControlRow* row = RowOf(control);
    if (!row || row->kind == ControlKind::Label)
        return nullptr;
    ChildSearch search{form1_, POINT{Pixels(row->left), Pixels(row->top)}, nullptr};
    EnumChildWindows(form1_, MatchPlace, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

POINT Form1Driver::LabelCentre(Form1Control label) const
{
    const ControlRow* row = RowOf(label);
    return POINT{Pixels(row->left) + Pixels(row->width) / 2, Pixels(row->top) + Pixels(row->height) / 2};
}

void Form1Driver::ClickLabel(Form1Control label) const
{
    const POINT at = LabelCentre(label);
    PostMessageA(form1_, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(at.x, at.y));
    PostMessageA(form1_, WM_LBUTTONUP, 0, PointParam(at.x, at.y));
}

bool Form1Driver::ClickListEntry(int index) const
{
    // The entry's place from its height and the first entry shown: both come back as the
    // message's result, where a rectangle would have to cross into this process.
    HWND list = Control(Form1Control::RuleList);
    if (!list)
        return false;
    const LRESULT height = SendMessageA(list, LB_GETITEMHEIGHT, 0, 0);
    const LRESULT top = SendMessageA(list, LB_GETTOPINDEX, 0, 0);
    if (height == LB_ERR || height <= 0 || top == LB_ERR)
        return false;
    RECT client{};
    GetClientRect(list, &client);
    // The middle of the entry's row, counted from the first one shown: entry 5 with top 3 and
    // height 16 lies at 2 * 16 + 8 = 40. An entry above the top comes out negative.
    const int y = static_cast<int>((index - top) * height + height / 2);
    if (y < 0 || y >= client.bottom)
        SendMessageA(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0); // scrolled, as the scroll bar would
    // Asked again because a list box stops scrolling at its last page, so the entry need not have
    // become the top one.
    const LRESULT shownTop = SendMessageA(list, LB_GETTOPINDEX, 0, 0);
    const int x = client.right / 2;
    const int at = static_cast<int>((index - shownTop) * height + height / 2);
    SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(x, at));
    SendMessageA(list, WM_LBUTTONUP, 0, PointParam(x, at));
    return true;
}

void Form1Driver::ClickCheckBox() const
{
    HWND box = Control(Form1Control::EnableBox);
    RECT area{};
    GetClientRect(box, &area);
    const LPARAM at = PointParam(area.right / 2, area.bottom / 2);
    SendMessageA(box, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(box, WM_LBUTTONUP, 0, at);
}

void Form1Driver::Type(Form1Control box, const std::string& text) const
{
    HWND target = Control(box);
    // The unsigned type keeps bytes above 0x7F from being sign-extended on their way into WPARAM.
    for (unsigned char c : text)
        SendMessageA(target, WM_CHAR, c, 1);
}

void Form1Driver::MoveOverBackground(int x, int y) const
{
    SendMessageA(form1_, WM_MOUSEMOVE, 0, PointParam(x, y));
}

void Form1Driver::MoveOver(Form1Control control) const
{
    if (HWND child = Control(control)) {
        SendMessageA(child, WM_MOUSEMOVE, 0, PointParam(2, 2));
        return;
    }
    const POINT at = LabelCentre(control);
    SendMessageA(form1_, WM_MOUSEMOVE, 0, PointParam(at.x, at.y));
}

std::string Form1Driver::Text(Form1Control control) const
{
    HWND box = Control(control);
    const LRESULT length = SendMessageA(box, WM_GETTEXTLENGTH, 0, 0);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const LRESULT copied = SendMessageA(box, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

bool Form1Driver::IsChecked() const
{
    return SendMessageA(Control(Form1Control::EnableBox), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

int Form1Driver::ListSelection() const
{
    return static_cast<int>(SendMessageA(Control(Form1Control::RuleList), LB_GETCURSEL, 0, 0));
}

int Form1Driver::WidthPixels() const
{
    RECT area{};
    GetWindowRect(form1_, &area);
    return area.right - area.left;
}

bool Form1Driver::SetRuleSwitch(int rule, bool on) const
{
    // Rules count from 1 and entries from 0, so rule 3 is entry 2. A true from ClickListEntry says
    // only that the click was sent, hence the selection is read back.
    if (!ClickListEntry(rule - 1) || ListSelection() != rule - 1)
        return false;
    if (IsChecked() != on)
        ClickCheckBox();
    return IsChecked() == on;
}

} // namespace moxtrel::testsupport
