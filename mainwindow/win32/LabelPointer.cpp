#include "mainwindow/win32/LabelPointer.h"

#include "mainwindow/Form1Layout.h"

namespace moxtrel::win32 {

namespace {

// The title's positions are relative to its label.
RECT TitleStripRect(const TwipsScale& scale)
{
    return scale.PixelRect(kTitleStripRow.left, kTitleStripRow.top, kTitleStripRow.width, kTitleStripRow.height);
}

} // namespace

LabelPointer::LabelPointer(Form1Controller& controller, const TwipsScale& scale)
    : controller_(controller)
    , scale_(scale)
{
}

std::optional<Form1Control> LabelPointer::LabelAt(int x, int y) const
{
    const POINT point{x, y};
    for (const ControlRow& row : kForm1Controls) {
        if (row.kind != ControlKind::Label)
            continue;
        const RECT area = scale_.PixelRect(row.left, row.top, row.width, row.height);
        if (PtInRect(&area, point))
            return row.id;
    }
    return std::nullopt;
}

void LabelPointer::ButtonDown(HWND window, UINT message, int x, int y)
{
    if (buttonDown_)
        return; // another button is already held; its control keeps the pointer
    const std::optional<Form1Control> target = LabelAt(x, y);
    buttonDown_ = true;
    // A double click presses the pointer as any press does, but clicks a label once.
    secondPressOfDoubleClick_ = message == WM_LBUTTONDBLCLK;
    pressed_ = target;
    SetCapture(window);
    PointerDown(target, x, y);
}

void LabelPointer::Move(int x, int y)
{
    PointerMove(buttonDown_ ? pressed_ : LabelAt(x, y), x, y);
}

void LabelPointer::ButtonUp(UINT message, int x, int y)
{
    if (!buttonDown_)
        return;
    const std::optional<Form1Control> target = pressed_;
    buttonDown_ = false;
    pressed_.reset();
    ReleaseCapture();
    PointerUp(target, x, y);
    if (target && message == WM_LBUTTONUP && !secondPressOfDoubleClick_ && LabelAt(x, y) == target)
        controller_.LabelClick(*target);
    if (message == WM_RBUTTONUP)
        controller_.RightButtonUp(scale_.TwipsX(x), scale_.TwipsY(y));
}

void LabelPointer::CaptureLost()
{
    buttonDown_ = false;
    pressed_.reset();
}

void LabelPointer::PointerDown(std::optional<Form1Control> target, int x, int y)
{
    if (!target) {
        controller_.FormMouseDown(scale_.TwipsX(x), scale_.TwipsY(y));
    } else if (*target == Form1Control::TitleStrip) {
        const RECT label = TitleStripRect(scale_);
        controller_.TitleStripMouseDown(scale_.TwipsX(x - label.left), scale_.TwipsY(y - label.top));
    }
}

void LabelPointer::PointerMove(std::optional<Form1Control> target, int x, int y)
{
    if (!target) {
        controller_.FormMouseMove(scale_.TwipsX(x), scale_.TwipsY(y));
    } else if (*target == Form1Control::TitleStrip) {
        const RECT label = TitleStripRect(scale_);
        controller_.TitleStripMouseMove(scale_.TwipsX(x - label.left), scale_.TwipsY(y - label.top));
    } else {
        controller_.HighlightMouseMove(*target);
    }
}

void LabelPointer::PointerUp(std::optional<Form1Control> target, int x, int y)
{
    if (!target) {
        controller_.FormMouseUp(scale_.TwipsX(x), scale_.TwipsY(y));
    } else if (*target == Form1Control::TitleStrip) {
        const RECT label = TitleStripRect(scale_);
        controller_.TitleStripMouseUp(scale_.TwipsX(x - label.left), scale_.TwipsY(y - label.top));
    }
}

} // namespace moxtrel::win32
