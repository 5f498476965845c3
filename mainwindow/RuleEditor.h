#pragma once

#include "mainwindow/NameBoxView.h"
#include "mainwindow/RuleEditorView.h"
#include "responder/Form1Data.h"
#include "responder/PlayerName.h"

#include <string>

namespace moxtrel {

// Editing the rules and the player's name: the rule selected in the rule list, its
// switch in the enable box, its template in the template box, and the name box.
class RuleEditor {
public:
    RuleEditor(Form1Data& data, PlayerName& name, RuleEditorView& view, NameBoxView& nameBox);

    RuleEditor(const RuleEditor&) = delete;
    RuleEditor& operator=(const RuleEditor&) = delete;

    // Shows the rule of the entry in the two boxes. What the boxes report while they are
    // being given the rule is its own text coming back, and changes nothing.
    void Select(int index);
    void EnableBoxClick();
    void TemplateChange();
    void UserNameChange();
    // Shows in the name box a name the game told since the box last showed one.
    void FollowGameToldName();

private:
    bool HasSelection() const;
    // True when the box holds a character the game cannot show; the box then gets the
    // kept text back (a copy: putting it back raises the box's change again).
    bool RefusedUnshowable(Form1TextBox box, std::string kept);

    Form1Data& data_;
    PlayerName& name_;
    RuleEditorView& view_;
    NameBoxView& nameBox_;
    int selection_ = -1; // no rule selected before start-up
    bool showingSelection_ = false;
};

} // namespace moxtrel
