#include "mainwindow/win32/LabelFocusRing.h"

#include "mainwindow/Form1Layout.h"
#include "platform/win32/ScopedWin.h"

namespace moxtrel::win32 {

LabelFocusRing::LabelFocusRing(const TwipsScale& scale)
    : scale_(scale)
{
}

void LabelFocusRing::Show(HWND window, const Form1Fonts& fonts, std::optional<Form1Control> label)
{
    // Both are drawn again: the window may have just got the focus back for the same label.
    for (const std::optional<Form1Control>& changed : {label_, label}) {
        if (!changed)
            continue;
        Invalidate(window, fonts, *changed);
    }
    label_ = label;
}

void LabelFocusRing::WindowLostFocus(HWND window, const Form1Fonts& fonts) const
{
    if (label_)
        Invalidate(window, fonts, *label_);
}

void LabelFocusRing::Invalidate(HWND window, const Form1Fonts& fonts, Form1Control label) const
{
    ScopedWindowDc dc(window);
    const RECT area = Area(dc.get(), fonts, label);
    InvalidateRect(window, &area, FALSE);
}

RECT LabelFocusRing::Area(HDC dc, const Form1Fonts& fonts, Form1Control label) const
{
    for (const ControlRow& row : kForm1Controls) {
        if (row.id == label)
            return LabelFocusRect(dc, row, scale_, fonts);
    }
    return RECT{};
}

void LabelFocusRing::Draw(HWND window, HDC dc, const Form1Fonts& fonts) const
{
    if (!label_ || GetFocus() != window)
        return;
    const RECT area = Area(dc, fonts, *label_);
    DrawFocusRect(dc, &area);
}

} // namespace moxtrel::win32
