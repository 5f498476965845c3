// The main window controller: the keyboard.
#include "Form1Fixture.h"

namespace moxtrel::form1_test {
namespace {

// ---- the keyboard

TEST_F(Form1Test, TabGoesRoundTheInputControlsAndKeyboardLabelsInTableOrder)
{
    using C = Form1Control;
    struct Case {
        bool panelOpen;
        bool shift;
        std::vector<C> stops; // from RuleList on, back to RuleList
    };
    // "?" and "_" in the title strip, "Console" beside the name, "Close" in the panel.
    const Case cases[] = {
        {false, false,
            {C::RuleList, C::UserName, C::ConsoleLabel, C::EnableBox, C::TemplateBox, C::HelpLabel, C::TrayLabel,
                C::RuleList}},
        {false, true,
            {C::RuleList, C::TrayLabel, C::HelpLabel, C::TemplateBox, C::EnableBox, C::ConsoleLabel, C::UserName,
                C::RuleList}},
        {true, false,
            {C::RuleList, C::UserName, C::ConsoleLabel, C::EnableBox, C::TemplateBox, C::ConsoleView,
                C::ClosePanelLabel, C::CommandLine, C::HelpLabel, C::TrayLabel, C::RuleList}},
        {true, true,
            {C::RuleList, C::TrayLabel, C::HelpLabel, C::CommandLine, C::ClosePanelLabel, C::ConsoleView,
                C::TemplateBox, C::EnableBox, C::ConsoleLabel, C::UserName, C::RuleList}},
    };
    Start();
    for (const Case& c : cases) {
        if (c.panelOpen)
            controller.ConsoleClick();
        else
            controller.ClosePanelClick();
        view.SetFocus(C::RuleList);
        for (std::size_t i = 1; i < c.stops.size(); ++i) {
            EXPECT_TRUE(controller.KeyDown(*view.focus, kTabKey, c.shift));
            EXPECT_EQ(view.focus, c.stops[i])
                << "stop " << i << (c.panelOpen ? " open" : " closed") << (c.shift ? " backward" : "");
        }
    }
    EXPECT_FALSE(controller.KeyDown(C::RuleList, 40 /* down arrow: the list's own */, false));
}

TEST_F(Form1Test, TabIntoTheNameOrTheMessageBoxSelectsItsText)
{
    using C = Form1Control;
    struct Case {
        C from;
        bool shift;
        const char* selected; // nothing for a control whose text Tab leaves alone
    };
    const Case cases[] = {
        {C::RuleList, false, "SelectAll UserName"}, {C::ConsoleLabel, true, "SelectAll UserName"},
        {C::EnableBox, false, "SelectAll TemplateBox"}, {C::ConsoleView, true, "SelectAll TemplateBox"},
        {C::UserName, false, nullptr}, {C::TemplateBox, true, nullptr}, {C::CommandLine, false, nullptr}, // to "?"
        {C::ClosePanelLabel, false, nullptr}, // into the command line
    };
    Start();
    controller.ConsoleClick();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.from)) + (c.shift ? " backward" : ""));
        view.SetFocus(c.from);
        journal.clear();
        controller.KeyDown(c.from, kTabKey, c.shift);
        const std::vector<std::string> selected = EntriesStartingWith("SelectAll");
        EXPECT_EQ(selected, c.selected ? std::vector<std::string>{c.selected} : std::vector<std::string>{});
        if (c.selected) {
            EXPECT_LT(IndexOf(std::string("Focus ") + NameOf(*view.focus)), IndexOf(c.selected));
        }
    }
    // A click into the box leaves its selection to the box.
    journal.clear();
    controller.FocusChanged(C::UserName);
    EXPECT_TRUE(EntriesStartingWith("SelectAll").empty());
}

TEST_F(Form1Test, FocusStartsOnTheListAndComesBackWhereItWas)
{
    Start();
    controller.FormGotFocus(); // the window shown and activated
    EXPECT_EQ(view.focus, Form1Control::RuleList);
    view.SetFocus(Form1Control::TemplateBox);
    view.focus.reset(); // another program was active meanwhile
    controller.FormGotFocus();
    EXPECT_EQ(view.focus, Form1Control::TemplateBox);
}

TEST_F(Form1Test, AFocusInsideThePanelLeavesItWhenThePanelCannotBeSeen)
{
    Start();
    controller.ConsoleClick();
    view.SetFocus(Form1Control::CommandLine);
    controller.ClosePanelClick();
    EXPECT_EQ(view.focus, Form1Control::RuleList);
    EXPECT_EQ(controller.Focus(), Form1Control::RuleList);

    controller.ConsoleClick();
    view.SetFocus(Form1Control::ConsoleView);
    journal.clear();
    controller.TrayClick();
    EXPECT_EQ(view.focus, Form1Control::RuleList);
    EXPECT_LT(IndexOf("Focus RuleList"), IndexOf("Hide")) << "moved while it could still be given";

    // A focus outside the panel stays where it is.
    view.SetFocus(Form1Control::TemplateBox);
    controller.ClosePanelClick();
    EXPECT_EQ(view.focus, Form1Control::TemplateBox);
}

TEST_F(Form1Test, EnterOutsideTheCommandLineDoesNothingAndTabIsNoCharacter)
{
    Start();
    controller.ConsoleClick();
    view.Type(Form1TextBox::CommandLine, "status");
    for (Form1Control control : {Form1Control::RuleList, Form1Control::UserName, Form1Control::EnableBox,
             Form1Control::TemplateBox, Form1Control::ConsoleView}) {
        EXPECT_EQ(controller.KeyPress(control, kEnterCharacter), 0) << NameOf(control);
        EXPECT_EQ(controller.KeyPress(control, kTabKey), 0) << NameOf(control);
        EXPECT_EQ(controller.KeyPress(control, 'a'), 'a') << NameOf(control);
    }
    EXPECT_TRUE(console.typed.empty());
    EXPECT_EQ(controller.KeyPress(Form1Control::CommandLine, kTabKey), 0);
    EXPECT_EQ(controller.KeyPress(Form1Control::CommandLine, kEnterCharacter), 0);
    Deliver();
    EXPECT_EQ(console.typed, std::vector<std::string>{"status"});
}

// ---- keys beyond Tab

TEST_F(Form1Test, EnterAndSpaceActOnAKeyboardLabelAndNothingElseDoes)
{
    struct Case {
        Form1Control label;
        int key;
        const char* firstEntry; // what the label's click does first
    };
    // The order of the rows matters: ConsoleLabel opens the panel that ClosePanelLabel then
    // closes, and TrayLabel comes last because it hides the window, which is checked after the
    // loop.
    const Case cases[] = {
        {Form1Control::HelpLabel, kEnterCharacter,
            "Message Commands|Use %n for the other persons name and %s for your own name.|64"},
        {Form1Control::HelpLabel, kSpaceCharacter,
            "Message Commands|Use %n for the other persons name and %s for your own name.|64"},
        {Form1Control::ConsoleLabel, kSpaceCharacter, "SetWidth 6750"},
        {Form1Control::ClosePanelLabel, kEnterCharacter, "SetWidth 2895"},
        {Form1Control::TrayLabel, kEnterCharacter, "Show"},
    };
    Start();
    for (const Case& c : cases) {
        view.SetFocus(c.label);
        // Cleared after SetFocus, which journals an entry of its own that would otherwise be the
        // first one.
        journal.clear();
        EXPECT_EQ(controller.KeyPress(c.label, 'x'), 0) << NameOf(c.label) << " types nothing";
        EXPECT_TRUE(journal.empty()) << NameOf(c.label);
        EXPECT_EQ(controller.KeyPress(c.label, c.key), 0);
        ASSERT_FALSE(journal.empty()) << NameOf(c.label);
        // Just the first entry is compared, because a click may do more: TrayLabel journals "Show"
        // first and still ends with the window hidden.
        EXPECT_EQ(journal.front(), c.firstEntry) << NameOf(c.label) << " on " << c.key;
    }
    EXPECT_FALSE(view.visible) << "\"_\" sent the window to the notification area";
    // TrayLabel lies outside the panel, so hiding the window does not send the focus to AnswerList
    // as it does from ConsoleView.
    EXPECT_EQ(controller.Focus(), Form1Control::TrayLabel) << "and keeps the focus for its return";
}

TEST_F(Form1Test, F1OpensTheHelpFromEveryControl)
{
    Start();
    for (Form1Control control : {Form1Control::RuleList, Form1Control::UserName, Form1Control::EnableBox,
             Form1Control::TemplateBox, Form1Control::CommandLine, Form1Control::ConsoleLabel}) {
        journal.clear();
        EXPECT_TRUE(controller.KeyDown(control, kF1Key, false)) << NameOf(control);
        EXPECT_EQ(EntriesStartingWith("Message Commands").size(), 1u) << NameOf(control);
    }
}

TEST_F(Form1Test, CtrlASelectsTheWholeTextOfATextBoxOnly)
{
    Start();
    const std::pair<Form1Control, const char*> boxes[] = {{Form1Control::UserName, "SelectAll UserName"},
        {Form1Control::TemplateBox, "SelectAll TemplateBox"}, {Form1Control::ConsoleView, "SelectAll ConsoleView"},
        {Form1Control::CommandLine, "SelectAll CommandLine"}};
    for (const auto& [control, entry] : boxes) {
        journal.clear();
        EXPECT_EQ(controller.KeyPress(control, kSelectAllCharacter), 0) << NameOf(control);
        EXPECT_EQ(journal, Journal{entry});
    }
    journal.clear();
    EXPECT_EQ(controller.KeyPress(Form1Control::RuleList, kSelectAllCharacter), kSelectAllCharacter);
    EXPECT_EQ(controller.KeyPress(Form1Control::EnableBox, kSelectAllCharacter), kSelectAllCharacter);
    EXPECT_TRUE(journal.empty());
}

} // namespace
} // namespace moxtrel::form1_test
