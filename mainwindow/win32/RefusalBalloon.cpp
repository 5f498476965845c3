/*
 * Warns at an input box through a single tooltip control that is built on first use and then
 * reused. Show has Make build the control if needed, refreshes the text, places the stem and turns
 * tracking on; Hide turns tracking off but keeps the control. The messages find the tool by its
 * owner window and kToolId, so they have to carry the pair that Make registered.
 */
#include "mainwindow/win32/RefusalBalloon.h"

#include <commctrl.h>

namespace moxtrel::win32 {

namespace {

constexpr UINT_PTR kToolId = 1;
constexpr int kTipWidthPixels = 280; // wraps the text into a few lines

using InitCommonControlsExFunction = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);

// The record points into text and holds no copy, so text must outlive the messages sent with it.
// TTF_TRACK leaves showing and hiding to explicit messages, and TTF_ABSOLUTE puts the tip exactly
// at the tracked position.
TTTOOLINFOA ToolInfo(HWND owner, const std::string& text)
{
    TTTOOLINFOA tool{};
    // The size comctl32 before version 6 knows; later versions take it too.
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = owner;
    tool.uId = kToolId;
    tool.lpszText = const_cast<char*>(text.c_str());
    return tool;
}

// Under the caret, on the box's bottom edge, in screen pixels.
POINT StemPoint(HWND box)
{
    RECT area{};
    GetWindowRect(box, &area);
    POINT caret{};
    // Without focus or a caret the middle of the box serves: edges at 100 and 300 give an offset
    // of 100, so x is 200.
    if (GetFocus() != box || !GetCaretPos(&caret))
        caret.x = (area.right - area.left) / 2;
    return POINT{area.left + caret.x, area.bottom};
}

} // namespace

bool RefusalBalloon::Make(HWND owner)
{
    if (tip_)
        return true;
    if (!comctl32_)
        comctl32_.reset(LoadLibraryA("comctl32.dll"));
    if (!comctl32_)
        return false;
    // The tooltip class is registered by the library's initialisation call.
    const auto init = reinterpret_cast<InitCommonControlsExFunction>(
        reinterpret_cast<void*>(GetProcAddress(comctl32_.get(), "InitCommonControlsEx")));
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
    if (!init || !init(&classes))
        return false;
    tip_.reset(CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
        WS_POPUP | TTS_NOPREFIX | TTS_BALLOON | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
        CW_USEDEFAULT, owner, nullptr, GetModuleHandleA(nullptr), nullptr));
    if (!tip_)
        return false;
    TTTOOLINFOA tool = ToolInfo(owner, text_);
    if (!SendMessageA(tip_.get(), TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool))) {
        // A tip kept without its tool would make the next Make return true at once; dropping it
        // lets a later call try again.
        tip_.reset();
        return false;
    }
    SendMessageA(tip_.get(), TTM_SETMAXTIPWIDTH, 0, kTipWidthPixels);
    return true;
}

bool RefusalBalloon::Show(HWND owner, HWND box, const std::string& text, const std::string& title)
{
    if (!Make(owner))
        return false;
    text_ = text;
    TTTOOLINFOA tool = ToolInfo(owner, text_);
    SendMessageA(tip_.get(), TTM_SETTITLEA, TTI_WARNING, reinterpret_cast<LPARAM>(title.c_str()));
    SendMessageA(tip_.get(), TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
    const POINT stem = StemPoint(box);
    // Placed before it is activated, so that it does not first appear at the previous box.
    SendMessageA(tip_.get(), TTM_TRACKPOSITION, 0, MAKELPARAM(stem.x, stem.y));
    SendMessageA(tip_.get(), TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    return true;
}

void RefusalBalloon::Hide()
{
    if (!tip_)
        return;
    TTTOOLINFOA tool = ToolInfo(GetWindow(tip_.get(), GW_OWNER), text_);
    SendMessageA(tip_.get(), TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

} // namespace moxtrel::win32
