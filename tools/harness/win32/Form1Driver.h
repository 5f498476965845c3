#pragma once

// Driving Moxtrel's window from another process the way a user's pointer and keys would:
// real mouse and character messages to the window and its controls, found by where the
// layout puts them. Nothing reaches into the program's fields.

#include "mainwindow/Form1Controls.h"

#include <windows.h>

#include <string>

namespace moxtrel::testsupport {

// A message box's text: its static control's.
std::string MessageBoxText(HWND box);

class Form1Driver {
public:
    explicit Form1Driver(HWND form1)
        : form1_(form1)
    {
    }

    HWND Window() const { return form1_; }
    // The child control the layout puts at that control's place; null when there is none.
    HWND Control(Form1Control control) const;
    // A drawn label's centre, in the window's pixels.
    POINT LabelCentre(Form1Control label) const;

    // A left click on a drawn label; posted, since "X" ends the program inside it.
    void ClickLabel(Form1Control label) const;
    // A left click on RuleList's entry.
    bool ClickListEntry(int index) const;
    void ClickCheckBox() const;
    // One WM_CHAR per byte.
    void Type(Form1Control box, const std::string& text) const;
    // A pointer move over the window's background, or over a control.
    void MoveOverBackground(int x, int y) const;
    void MoveOver(Form1Control control) const;

    std::string Text(Form1Control control) const;
    bool IsChecked() const;
    int ListSelection() const;
    int WidthPixels() const;

    // Selects the rule's entry and sets its switch through the check box.
    bool SetRuleSwitch(int rule, bool on) const;

private:
    HWND form1_;
};

} // namespace moxtrel::testsupport
