#pragma once

#include <windows.h>

namespace moxtrel::scopewell {

// Draws a ChatScan control's parts (ChatScanLayout) into bounds, which stand for the
// control's whole fixed size. image is the icon's picture.
void PaintChatScan(HDC dc, const RECT& bounds, HBITMAP image);

} // namespace moxtrel::scopewell
