#pragma once

#include "mainwindow/Form1Controls.h"
#include "mainwindow/HighlightView.h"

namespace moxtrel {

// A move over a clickable label or the enable box lights that control; other controls
// are left alone.
void HighlightUnderPointer(HighlightView& view, Form1Control control);

// A move over the background puts every lit control back in the normal colour, in a fixed
// order; "Console" stays lit while the window is exactly at its wide width.
void ResetHighlights(HighlightView& view);

} // namespace moxtrel
