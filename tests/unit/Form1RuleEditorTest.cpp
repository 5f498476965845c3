// The main window controller: editing the answers and the name.
#include "Form1Fixture.h"

namespace moxtrel::form1_test {
namespace {

// ---- template box

TEST_F(Form1Test, SelectionShowsTheRuleAndTheCascadeChangesNoField)
{
    settings.store.WriteSetting("moxtrel", "save", "enabled4", "True");
    settings.store.WriteSetting("moxtrel", "save", "txt2", " spaced ");
    Start();
    Form1Data before;
    LoadRuleTable(settings.store, before);

    for (int index : {6, 5, 4, 3, 2, 1, 0, 3}) {
        view.listIndex = index;
        controller.RuleListClick(index);
        EXPECT_EQ(view.texts[Form1TextBox::TemplateBox], before.templates[index]);
    }
    EXPECT_EQ(view.texts[Form1TextBox::UserName], kStartUpName);
    MemorySettingsStore loaded;
    SaveRuleTable(loaded, before);
    controller.Close();
    EXPECT_EQ(SavedRuleTable(settings.store), SavedRuleTable(loaded));
}

TEST_F(Form1Test, SelectionSetsTheBoxOnlyForExactlyTrueOrFalse)
{
    struct Case {
        bool checkedBefore;
        const char* switchText;
        bool checkedAfter;
    };
    const Case cases[] = {
        {true, "false", false}, {false, "true", true}, {true, "true", true}, {false, "false", false},
        {true, "True", true}, {false, "True", false}, {true, "yes", true},
        {false, " ", false}, // a blank stays a blank (an empty one loads as the default)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.switchText);
        StartedForm1 local(desktop, clock, {{"enabled2", c.switchText}});
        local.view.checked = c.checkedBefore;
        local.controller.RuleListClick(1);
        EXPECT_EQ(local.view.checked, c.checkedAfter);
        local.controller.Close();
        EXPECT_EQ(SavedRuleTable(local.store)["enabled2"], c.switchText);
    }
}

TEST_F(Form1Test, ClickingTheBoxAfterAnOddSwitchOverwritesIt)
{
    settings.store.WriteSetting("moxtrel", "save", "enabled4", "True");
    Start();
    ASSERT_TRUE(view.checked); // rule 1 is on by default
    controller.RuleListClick(3);
    ASSERT_TRUE(view.checked);
    view.ClickCheckBox();
    controller.RuleListClick(0);
    ASSERT_TRUE(view.checked);
    controller.RuleListClick(3);
    EXPECT_FALSE(view.checked) << "exactly \"false\" now: an odd switch would leave the box as it was";
    view.ClickCheckBox();
    controller.Close();
    EXPECT_EQ(SavedRuleTable(settings.store)["enabled4"], "true");
    EXPECT_EQ(SavedRuleTable(settings.store)["enabled1"], "true");
}

TEST_F(Form1Test, TypingEditsTheSelectedTemplateAtOnce)
{
    Start();
    controller.RuleListClick(2);
    view.Type(Form1TextBox::TemplateBox, "Well played, %n");
    controller.RuleListClick(0);
    EXPECT_EQ(view.texts[Form1TextBox::TemplateBox], "Good luck, %n.");
    controller.RuleListClick(2);
    EXPECT_EQ(view.texts[Form1TextBox::TemplateBox], "Well played, %n");

    view.Type(Form1TextBox::TemplateBox, "");
    controller.RuleListClick(4);
    controller.RuleListClick(2);
    EXPECT_EQ(view.texts[Form1TextBox::TemplateBox], "");
    controller.Close();
    EXPECT_EQ(SavedRuleTable(settings.store)["txt3"], "");
}

// An emptied template, or one of blanks alone, sends no bare "say ": the duel's bow
// still goes, the message does not.
TEST_F(Form1Test, AnEmptyOrBlankMessageIsNotSaid)
{
    settings.store.WriteSetting("moxtrel", "save", "enabled5", "true");
    settings.store.WriteSetting("moxtrel", "save", "enabled7", "true");
    Start();
    Scan(1, kNameReply);
    for (const char* message : {"", " ", " \t  "}) {
        SCOPED_TRACE(std::string("\"") + message + "\"");
        for (int index : {0, 2, 4, 6}) {
            controller.RuleListClick(index);
            view.Type(Form1TextBox::TemplateBox, message);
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
        EXPECT_EQ(console.typed, std::vector<std::string>{"\\bow"});
    }
}

TEST_F(Form1Test, NoRuleSelectedMeansEditsAndClicksChangeNothing)
{
    MemorySettingsStore untouched;
    Form1Data fresh;
    SaveRuleTable(untouched, fresh);
    view.Type(Form1TextBox::TemplateBox, "stray");
    view.ClickCheckBox();
    controller.Close();
    EXPECT_EQ(SavedRuleTable(settings.store), SavedRuleTable(untouched));
}

TEST_F(Form1Test, UserNameBoxAndFieldFollowEachOther)
{
    Start();
    view.Type(Form1TextBox::UserName, "Kyle");
    Scan(6, "Bob has defeated Kyle!");
    Deliver();
    EXPECT_EQ(console.typed, std::vector<std::string>{"say Nice job, Bob!"});

    Scan(3, "\"name\" is:\"Jan\" default:\"Padawan\"");
    EXPECT_EQ(view.texts[Form1TextBox::UserName], "Jan");
    Scan(6, "Bob has defeated Jan!");
    clock.now += 5;
    console.typed.clear();
    Deliver();
    EXPECT_EQ(console.typed, std::vector<std::string>{"say Nice job, Bob!"});
    console.typed.clear();

    // The rules see the typed name at once.
    view.Type(Form1TextBox::UserName, "Rosh");
    Scan(6, "Bob has defeated Rosh!");
    Deliver();
    EXPECT_EQ(console.typed, std::vector<std::string>{"say Nice job, Bob!"});
}

TEST_F(Form1Test, TemplateAndNameBoxesRefuseACharacterTheGameCannotShowWithATip)
{
    Start();
    view.Type(Form1TextBox::TemplateBox, "Hi \xE9");
    view.TypeUnshowable(Form1TextBox::TemplateBox, "Hi \xE9?");
    EXPECT_EQ(view.texts[Form1TextBox::TemplateBox], "Hi \xE9") << "the box goes back to the template";
    EXPECT_TRUE(view.TextFitsCodePage(Form1TextBox::TemplateBox));

    view.TypeUnshowable(Form1TextBox::UserName, "Pad?");
    EXPECT_EQ(view.texts[Form1TextBox::UserName], "Padawan");
    Scan(6, "Bob has defeated Pad?!");
    Deliver();
    EXPECT_TRUE(console.typed.empty()) << "the refused name is not the player's";
    EXPECT_EQ(EntriesStartingWith("Refuse "),
        (std::vector<std::string>{std::string("Refuse TemplateBox Moxtrel|") + kUnshowableEdit,
            std::string("Refuse UserName Moxtrel|") + kUnshowableEdit}));
    EXPECT_TRUE(EntriesStartingWith("Message ").empty()) << "no box that waits for an answer";
    controller.Close();
    EXPECT_EQ(SavedRuleTable(settings.store)["txt1"], "Hi \xE9") << "the template kept";
}

} // namespace
} // namespace moxtrel::form1_test
