// The window's stay in the notification area on its own: the record it fills once and
// keeps, and which calls the shell gets from it.
#include "mainwindow/Form1Layout.h"
#include "mainwindow/TrayPresence.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace moxtrel {
namespace {

// Two different values, so a record with window and icon handle exchanged fails the comparison.
constexpr NativeHandle kWindow = 0x1234;
constexpr NativeHandle kIcon = 0x5678;

// A window that journals each call, the shell's by command and the tip it was given.
class FakeTrayView final : public TrayView {
public:
    void Show() override { calls.push_back("Show"); }
    void Hide() override { calls.push_back("Hide"); }
    void Refresh() override { calls.push_back("Refresh"); }
    void RestoreNormal() override { calls.push_back("RestoreNormal"); }
    void SetForegroundWindow() override { calls.push_back("SetForegroundWindow"); }
    NativeHandle WindowHandle() override { return kWindow; }
    NativeHandle IconHandle() override { return kIcon; }
    // Journals the command together with the tip and keeps a copy of the whole record, so a test
    // can look at what was passed even after the presence has changed its own record.
    void NotifyIcon(TrayCommand command, const TrayIcon& icon) override
    {
        // Whatever is neither Add nor Modify is journalled as Delete.
        const char* name = command == TrayCommand::Add      ? "Add "
                           : command == TrayCommand::Modify ? "Modify "
                                                            : "Delete ";
        calls.push_back(name + std::string(icon.tip.data()));
        records.push_back(icon);
    }

    std::vector<std::string> calls;
    std::vector<TrayIcon> records;
};

TEST(TrayPresenceTest, GoingToTheTrayFillsTheRecordFromTheWindow)
{
    FakeTrayView view;
    TrayPresence tray;
    // Preparing fills the record but makes no journalled call and does not count as being in the
    // tray; Enter does both.
    tray.PrepareIcon(view, "tip");
    EXPECT_FALSE(tray.InTray()) << "not before the window is hidden";
    tray.Enter(view);
    EXPECT_TRUE(tray.InTray());
    // The window is shown and refreshed before it is hidden, and the icon is added last.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"Show", "Refresh", "Hide", "Add tip"}));
    const TrayIcon& added = view.records.at(0);
    EXPECT_EQ(added.recordSize, kTrayIconRecordSize);
    EXPECT_EQ(added.window, kWindow);
    EXPECT_EQ(added.windowIcon, kIcon);
    EXPECT_EQ(added.id, kTrayIconId);
    EXPECT_EQ(added.flags, kTrayFlags);
    EXPECT_EQ(added.callbackMessage, kTrayCallbackMessage);
}

// Each step after the record was first filled, from the tray or out of it, and what the
// shell is told: the icon shown is the one record throughout.
TEST(TrayPresenceTest, TheShellHearsOfTheIconOnlyWhileItIsThere)
{
    using Step = std::function<void(TrayPresence&, FakeTrayView&)>;
    // Going to the tray is two calls in this order: PrepareIcon supplies the tip that Enter's Add
    // then carries.
    const Step toTray = [](TrayPresence& t, FakeTrayView& v) {
        t.PrepareIcon(v, "tip");
        t.Enter(v);
    };
    const Step back = [](TrayPresence& t, FakeTrayView& v) { t.Leave(v); };
    const Step newTip = [](TrayPresence& t, FakeTrayView& v) { t.UpdateTip(v, "new"); };
    const Step taskbarWhileHidden = [](TrayPresence& t, FakeTrayView& v) { t.TaskbarCreated(v, false); };
    const Step taskbarWhileShown = [](TrayPresence& t, FakeTrayView& v) { t.TaskbarCreated(v, true); };
    const Step remove = [](TrayPresence& t, FakeTrayView& v) { t.RemoveIcon(v); };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> shell; // the shell's calls after going to the tray
        bool inTray;
    };
    // After back and newTip, going to the tray again adds the icon with tip, not new, because
    // PrepareIcon supplies the text for the new stay. In the last case the tip was changed during
    // the stay, so the icon added for the new taskbar carries new.
    const Case cases[] = {
        {"a new tip in the tray", {newTip}, {"Modify new"}, true},
        {"a new tip out of it waits for the next stay", {back, newTip, toTray}, {"Delete tip", "Add tip"}, true},
        {"back out of the tray", {back}, {"Delete tip"}, false},
        {"a new taskbar while hidden", {taskbarWhileHidden}, {"Add tip"}, true},
        {"a new taskbar while shown", {back, taskbarWhileShown}, {"Delete tip"}, false},
        {"removed while in the tray", {remove}, {"Delete tip"}, true},
        {"a new tip, then a new taskbar", {newTip, taskbarWhileHidden}, {"Modify new", "Add new"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh view and presence for each case, so no tip or tray state leaks from one case
        // into the next.
        FakeTrayView view;
        TrayPresence tray;
        toTray(tray, view);
        // Only the records are cleared; the calls still hold the first stay's Add, which is taken
        // off further down.
        view.records.clear();
        for (const Step& step : c.steps)
            step(tray, view);
        std::vector<std::string> shell;
        // Keeps only the shell's calls. Leaving the tray also journals RestoreNormal,
        // SetForegroundWindow and Show, which another test checks.
        for (const std::string& call : view.calls)
            if (call.rfind("Add", 0) == 0 || call.rfind("Modify", 0) == 0 || call.rfind("Delete", 0) == 0)
                shell.push_back(call);
        // Each case starts with toTray, so there is an Add to remove; erasing from an empty vector
        // would be undefined behaviour.
        shell.erase(shell.begin()); // the first stay's Add
        EXPECT_EQ(shell, c.shell);
        // A Modify, Delete or repeated Add must still carry the window handle filled in at the
        // start.
        for (const TrayIcon& record : view.records)
            EXPECT_EQ(record.window, kWindow);
        // RemoveIcon takes the icon away without ending the stay, so InTray remains true after it;
        // only Leave resets it here.
        EXPECT_EQ(tray.InTray(), c.inTray);
    }
}

TEST(TrayPresenceTest, BeforeTheFirstStayThereIsNoIconToBringBack)
{
    FakeTrayView view;
    TrayPresence tray;
    // The window counts as hidden here, yet nothing is added: a new taskbar brings back an icon
    // only during a stay.
    tray.TaskbarCreated(view, false);
    tray.UpdateTip(view, "tip");
    EXPECT_TRUE(view.calls.empty());
    tray.RemoveIcon(view); // harmless: the shell knows no such icon
    ASSERT_EQ(view.records.size(), 1u);
    // The Delete is sent even though the record was never filled, so its serialised bytes are all
    // zero.
    EXPECT_EQ(SerialiseTrayIcon(view.records[0]), (std::array<std::uint8_t, kTrayIconRecordSize>{}));
}

TEST(TrayPresenceTest, ComingBackRestoresShowsInFrontThenRemovesTheIcon)
{
    FakeTrayView view;
    TrayPresence tray;
    tray.PrepareIcon(view, "tip");
    tray.Enter(view);
    // Leaves only the calls made by Leave in the journal.
    view.calls.clear();
    tray.Leave(view);
    // The icon goes last, once the window is restored, in front and shown.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"RestoreNormal", "SetForegroundWindow", "Show", "Delete tip"}));
}

} // namespace
} // namespace moxtrel
