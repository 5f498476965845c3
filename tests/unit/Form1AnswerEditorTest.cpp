// The main window controller: editing the answers and the name.
#include "Form1Fixture.h"

namespace moxtrel::form1_test {
namespace {

// ---- message editor

TEST_F(Form1Test, SelectionShowsTheRuleAndTheCascadeChangesNoField)
{
    // The capital T makes this neither "true" nor "false", so a selection that wrote the box's
    // state back as a switch would show up as a change.
    settings.store.WriteSetting("moxtrel", "save", "enabled4", "True");
    settings.store.WriteSetting("moxtrel", "save", "txt2", " spaced ");
    Start();
    const Form1Data before = controller.Data();

    // Every rule is visited, then rule 4 again, so a template overwritten while another was being
    // shown would be noticed.
    for (int index : {6, 5, 4, 3, 2, 1, 0, 3}) {
        view.listIndex = index;
        controller.AnswerListClick(index);
        // List positions count from 0 and the rule accessors from 1: templates[2] is
        // TemplateOf(3).
        EXPECT_EQ(view.texts[Form1TextBox::MessageEditor], before.templates[index]);
    }
    EXPECT_EQ(controller.Data().switches, before.switches);
    EXPECT_EQ(controller.Data().templates, before.templates);
    EXPECT_EQ(view.texts[Form1TextBox::UserName], kStartUpName);
}

TEST_F(Form1Test, SelectionSetsTheBoxOnlyForExactlyTrueOrFalse)
{
    struct Case {
        bool checkedBefore;
        const char* switchText;
        bool checkedAfter;
    };
    // Each odd text is tried against one starting state, and "True" against both, since a box that
    // is left alone can be told from one that is set only by where it began. "True" leaves a
    // checked box checked and an unchecked one unchecked.
    const Case cases[] = {
        {true, "false", false},
        {false, "true", true},
        {true, "true", true},
        {false, "false", false},
        {true, "True", true},
        {false, "True", false},
        {true, "yes", true},
        {false, "", false},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.switchText);
        controller.Data().SwitchOf(2) = c.switchText;
        view.checked = c.checkedBefore;
        // Position 1 is rule 2, the one whose switch was just changed. Selecting must not tidy the
        // odd text either, which the last check covers.
        controller.AnswerListClick(1);
        EXPECT_EQ(view.checked, c.checkedAfter);
        EXPECT_EQ(controller.Data().SwitchOf(2), c.switchText);
    }
}

TEST_F(Form1Test, ClickingTheBoxAfterAnOddSwitchOverwritesIt)
{
    settings.store.WriteSetting("moxtrel", "save", "enabled4", "True");
    Start();
    ASSERT_TRUE(view.checked); // rule 1 is on by default
    controller.AnswerListClick(3);
    // Rule 4 holds "True", so the box still shows the state left by rule 1. The first click
    // therefore unchecks it and stores "false".
    ASSERT_TRUE(view.checked);
    view.ClickCheckBox();
    EXPECT_EQ(controller.Data().SwitchOf(4), "false");
    view.ClickCheckBox();
    EXPECT_EQ(controller.Data().SwitchOf(4), "true");
    // The clicks belong to the selected rule alone, so rule 1 keeps its switch.
    EXPECT_EQ(controller.Data().SwitchOf(1), "true");
}

TEST_F(Form1Test, TypingEditsTheSelectedTemplateAtOnce)
{
    Start();
    controller.AnswerListClick(2);
    view.Type(Form1TextBox::MessageEditor, "Well played, %n");
    EXPECT_EQ(controller.Data().TemplateOf(3), "Well played, %n");
    // Selecting another rule replaces the editor's text, so what appears on coming back must have
    // been kept in the rule data.
    controller.AnswerListClick(0);
    EXPECT_EQ(view.texts[Form1TextBox::MessageEditor], "Good luck, %n.");
    controller.AnswerListClick(2);
    EXPECT_EQ(view.texts[Form1TextBox::MessageEditor], "Well played, %n");

    // An emptied template is a value of its own and is not replaced by the default when the rule
    // is selected again.
    view.Type(Form1TextBox::MessageEditor, "");
    EXPECT_EQ(controller.Data().TemplateOf(3), "");
    controller.AnswerListClick(4);
    controller.AnswerListClick(2);
    EXPECT_EQ(view.texts[Form1TextBox::MessageEditor], "");
}

// An emptied template, or one of blanks alone, sends no bare "say ": the duel's bow
// still goes, the message does not.
TEST_F(Form1Test, AnEmptyOrBlankMessageIsNotSaid)
{
    // Rules 5 and 7 are switched on before Start loads the table, so their silence comes from the
    // blank messages and not from a switch.
    settings.store.WriteSetting("moxtrel", "save", "enabled5", "true");
    settings.store.WriteSetting("moxtrel", "save", "enabled7", "true");
    Start();
    Scan(1, kNameReply);
    for (const char* message : {"", " ", " \t  "}) {
        SCOPED_TRACE(std::string("\"") + message + "\"");
        // Blanks the templates of rules 1, 3, 5 and 7 through the editor, as a player would.
        for (int index : {0, 2, 4, 6}) {
            controller.AnswerListClick(index);
            view.Type(Form1TextBox::MessageEditor, message);
        }
        console.typed.clear();
        for (const auto& [scanner, line] : std::vector<std::pair<int, std::string>>{
                 {2, "Padawan has become engaged in a duel with Bob!"},
                 {6, "Bob has defeated Padawan!"},
                 {5, "Padawan entered the game"},
                 {2, "Padawan died."},
             }) {
            console.PrintLine(line);
            ToAllScanners(line);
        }
        Deliver();
        // Four lines are scanned, yet only the duel's bow is typed, because it does not depend on
        // the template.
        EXPECT_EQ(console.typed, std::vector<std::string>{"\\bow"});
    }
}

TEST_F(Form1Test, NoRuleSelectedMeansEditsAndClicksChangeNothing)
{
    // The table is loaded directly, without Start, so that there is real content to damage while
    // no rule has been selected. After Start the same typing would edit rule 1.
    LoadRuleTable(settings.store, controller.Data());
    const Form1Data before = controller.Data();
    view.Type(Form1TextBox::MessageEditor, "stray");
    view.ClickCheckBox();
    EXPECT_EQ(controller.Data().switches, before.switches);
    EXPECT_EQ(controller.Data().templates, before.templates);
}

TEST_F(Form1Test, UserNameBoxAndFieldFollowEachOther)
{
    Start();
    view.Type(Form1TextBox::UserName, "Kyle");
    // This line is answered only if the loser's name equals the player's, so the reply proves that
    // the typed name reached the rules.
    Scan(6, "Bob has defeated Kyle!");
    Deliver();
    EXPECT_EQ(console.typed, std::vector<std::string>{"say Nice job, Bob!"}) << "the typed name is the player's";
    console.typed.clear();

    // The name is taken from the current value, "Jan", and not from the default that follows it in
    // the same reply.
    Scan(3, "\"name\" is:\"Jan\" default:\"Padawan\"");
    EXPECT_EQ(view.texts[Form1TextBox::UserName], "Jan");

    // The rules see the typed name at once.
    view.Type(Form1TextBox::UserName, "Rosh");
    Scan(6, "Bob has defeated Rosh!");
    Deliver();
    EXPECT_EQ(console.typed, std::vector<std::string>{"say Nice job, Bob!"});
}

TEST_F(Form1Test, TemplateAndNameBoxesRefuseACharacterTheGameCannotShowWithATip)
{
    Start();
    // \xE9 is a character the code page has, so this edit is accepted and becomes the text that
    // the refused one falls back to.
    view.Type(Form1TextBox::MessageEditor, "Hi \xE9");
    view.TypeUnshowable(Form1TextBox::MessageEditor, "Hi \xE9?");
    EXPECT_EQ(controller.Data().TemplateOf(1), "Hi \xE9");
    EXPECT_EQ(view.texts[Form1TextBox::MessageEditor], "Hi \xE9") << "the box goes back to the template";
    // Putting the old text back must also clear the unshowable state, or the box would go on
    // counting as unfit.
    EXPECT_TRUE(view.TextFitsCodePage(Form1TextBox::MessageEditor));

    view.TypeUnshowable(Form1TextBox::UserName, "Pad?");
    EXPECT_EQ(view.texts[Form1TextBox::UserName], "Padawan");
    // Had the refused name been stored, this defeat would be answered.
    Scan(6, "Bob has defeated Pad?!");
    Deliver();
    EXPECT_TRUE(console.typed.empty()) << "the refused name is not the player's";
    EXPECT_EQ(EntriesStartingWith("Refuse "),
        (std::vector<std::string>{std::string("Refuse MessageEditor Moxtrel|") + kUnshowableEdit,
            std::string("Refuse UserName Moxtrel|") + kUnshowableEdit}));
    EXPECT_TRUE(EntriesStartingWith("Message ").empty()) << "no box that waits for an answer";
}

} // namespace
} // namespace moxtrel::form1_test
