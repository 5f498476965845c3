#pragma once

#include "mainwindow/Form1Controls.h"

#include <string>

namespace moxtrel {

// What the command line asks of the window: its box, shown waiting while its command
// waits, and the notice of a command the game did not take.
//
// Setting the box's text raises its change (the controller's CommandLineChange) before
// SetText returns, as the player's typing does.
class CommandLineView {
public:
    virtual ~CommandLineView() = default;

    // A box's text in the system's ANSI code page, '?' for each character that code page
    // has no byte for; TextFitsCodePage says whether there is any.
    virtual std::string Text(Form1TextBox box) = 0;
    virtual bool TextFitsCodePage(Form1TextBox box) = 0;
    virtual void SetText(Form1TextBox box, const std::string& text) = 0;
    // Puts the kept text back into a box that was given a character it may not take,
    // and says why in a tip at the box (see RuleEditorView).
    virtual void RefuseEdit(
        Form1TextBox box, const std::string& kept, const std::string& text, const std::string& title) = 0;
    // The command line holds a command that waits to be typed: it keeps it, unchanged,
    // and shows that it waits.
    virtual void SetCommandLineWaiting(bool waiting) = 0;
    // A modal message box owned by the window, centred on it and in front; its answer is
    // not used.
    virtual void ShowMessage(const std::string& text, const std::string& title, unsigned style) = 0;
};

} // namespace moxtrel
