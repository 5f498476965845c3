#pragma once

#include "mainwindow/Form1Controls.h"

#include <string>

namespace moxtrel {

// What the rule editor asks of the window: the template box and the switch's box.
//
// Setting the template box's text raises its change (the controller's TemplateChange)
// before SetText returns, as the player's typing does; setting the box's check raises
// nothing.
class RuleEditorView {
public:
    virtual ~RuleEditorView() = default;

    // A box's text in the system's ANSI code page. A box may hold characters that code
    // page has no byte for (the game cannot show them); each is '?' here, and
    // TextFitsCodePage says whether there is any.
    virtual std::string Text(Form1TextBox box) = 0;
    virtual bool TextFitsCodePage(Form1TextBox box) = 0;
    virtual void SetText(Form1TextBox box, const std::string& text) = 0;
    // Puts the kept text back into a box that was given a character it may not take,
    // with the caret where it was before, and says why in a tip at the box that neither
    // takes the focus nor waits for an answer. The kept text raises the box's change.
    virtual void RefuseEdit(
        Form1TextBox box, const std::string& kept, const std::string& text, const std::string& title) = 0;
    virtual bool IsChecked() = 0; // EnableBox
    virtual void SetChecked(bool checked) = 0;
};

} // namespace moxtrel
