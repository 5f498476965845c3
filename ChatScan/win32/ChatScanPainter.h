#pragma once

#include <windows.h>

namespace moxtrel::scopewell {

// Draws a ChatScan control's parts (ChatScanLayout) into bounds, which stand for the
// control's whole 615 x 750 twips. image is Image1's picture.
void PaintChatScan(HDC dc, const RECT& bounds, HBITMAP image);

} // namespace moxtrel::scopewell
