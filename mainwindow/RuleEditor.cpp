#include "mainwindow/RuleEditor.h"

#include "mainwindow/Form1Layout.h"
#include "responder/RuleTable.h"

namespace moxtrel {

RuleEditor::RuleEditor(Form1Data& data, PlayerName& name, RuleEditorView& view, NameBoxView& nameBox)
    : data_(data)
    , name_(name)
    , view_(view)
    , nameBox_(nameBox)
{
}

bool RuleEditor::HasSelection() const
{
    return selection_ >= 0 && selection_ < kRuleCount;
}

void RuleEditor::Select(int index)
{
    selection_ = index;
    if (!HasSelection())
        return;
    const int rule = selection_ + 1;
    showingSelection_ = true;
    view_.SetText(Form1TextBox::TemplateBox, data_.TemplateOf(rule));
    if (data_.SwitchOf(rule) == kSwitchOn)
        view_.SetChecked(true);
    if (data_.SwitchOf(rule) == kSwitchOff)
        view_.SetChecked(false);
    // Any other switch text leaves the box as the rule selected before left it.
    showingSelection_ = false;
}

void RuleEditor::EnableBoxClick()
{
    if (showingSelection_ || !HasSelection())
        return;
    data_.SwitchOf(selection_ + 1) = view_.IsChecked() ? kSwitchOn : kSwitchOff;
}

void RuleEditor::TemplateChange()
{
    if (showingSelection_ || !HasSelection())
        return;
    if (RefusedUnshowable(Form1TextBox::TemplateBox, data_.TemplateOf(selection_ + 1)))
        return;
    data_.TemplateOf(selection_ + 1) = view_.Text(Form1TextBox::TemplateBox);
}

void RuleEditor::UserNameChange()
{
    // A name that a rule would send with a character replaced is never kept, as a template is not.
    if (!nameBox_.NameBoxFitsCodePage()) {
        nameBox_.RefuseNameBoxEdit(name_.Name(), kUnshowableEdit, kRefusalTitle);
        return;
    }
    // The box shown the name's own text (at start, or after the game told it) gives no name.
    name_.Typed(nameBox_.NameBoxText());
}

void RuleEditor::FollowGameToldName()
{
    if (name_.TakeBoxOwed())
        nameBox_.SetNameBoxText(name_.Name());
}

// A template that a rule would send with a character replaced is never kept: the box
// goes back to the field's text, and the window says why.
bool RuleEditor::RefusedUnshowable(Form1TextBox box, std::string kept)
{
    if (view_.TextFitsCodePage(box))
        return false;
    view_.RefuseEdit(box, kept, kUnshowableEdit, kRefusalTitle);
    return true;
}

} // namespace moxtrel
