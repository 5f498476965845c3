// The one shape of the window procedures: a bound window's object from its first message
// to its last, with the binding gone by the last; a subclassed control in its own
// character set, and nothing of the subclass left with it when it is destroyed.

#include "platform/win32/WindowBinding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace moxtrel::win32 {
namespace {

// The base is private and so is HandleMessage, hence the friend declaration that lets the base
// call it. The object must outlive its window, whose messages are recorded in it.
class RecordingWindow : private BoundWindow<RecordingWindow> {
public:
    static constexpr char kClassName[] = "MoxtrelBindingTest";

    HWND Create()
    {
        // This must succeed for the second window too, when the class is registered already.
        if (!RegisterWindowClass(GetModuleHandleA(nullptr), kClassName))
            return nullptr;
        // The last argument travels in the creation data of WM_NCCREATE, which is how the window's
        // procedure can learn which object to bind.
        return CreateWindowExA(
            0, kClassName, "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, GetModuleHandleA(nullptr), this);
    }

    std::vector<UINT> messages;
    // Starts at -1, so that a last message never seen is not taken for cleared user data, which is
    // 0.
    LONG_PTR userDataAtLastMessage = -1;

private:
    friend class BoundWindow<RecordingWindow>;
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        messages.push_back(message);
        if (message == WM_NCDESTROY)
            userDataAtLastMessage = GetWindowLongPtrA(window, GWLP_USERDATA);
        return DefWindowProcA(window, message, wParam, lParam);
    }
};

TEST(BoundWindow, ItsObjectHasEveryMessageFromTheFirstToTheLastWithTheBindingDroppedByThen)
{
    // A top-level window gets WM_GETMINMAXINFO before WM_NCCREATE: no object is bound yet.
    RecordingWindow first;
    HWND window = first.Create();
    ASSERT_NE(window, nullptr);
    RecordingWindow second; // its class registered already
    HWND other = second.Create();
    ASSERT_NE(other, nullptr);
    // The class must bring the arrow cursor.
    EXPECT_EQ(reinterpret_cast<HCURSOR>(GetClassLongPtrA(window, GCLP_HCURSOR)),
        LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));

    DestroyWindow(window);
    DestroyWindow(other);
    for (const RecordingWindow* bound : {&first, &second}) {
        ASSERT_FALSE(bound->messages.empty());
        EXPECT_EQ(bound->messages.front(), static_cast<UINT>(WM_NCCREATE));
        EXPECT_EQ(bound->messages.back(), static_cast<UINT>(WM_NCDESTROY));
        EXPECT_EQ(bound->userDataAtLastMessage, 0);
    }
    // A class can be unregistered only once its windows are gone, so this follows both
    // DestroyWindow calls.
    UnregisterClassA(RecordingWindow::kClassName, GetModuleHandleA(nullptr));
}

// Sees a subclassed window's messages first and passes each one on.
struct RecordingOwner {
    // Passing the message on is what keeps the control working: without it an edit box would not
    // take the character the test reads back.
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        messages.push_back(message);
        if (message == WM_CHAR)
            characters.push_back(wParam);
        return CallOwnProcedure(window, message, wParam, lParam);
    }

    std::vector<UINT> messages;
    std::vector<WPARAM> characters;
};

struct CharacterSetCase {
    const char* name;
    bool unicode;
    WPARAM character; // one the other character set has not, or has as another code
};

class SubclassCharacterSet : public ::testing::TestWithParam<CharacterSetCase> {};

// A subclass put in with the functions of the other character set would turn the window into one
// of that set, and Windows would then convert characters on their way. The test looks for this in
// three places: the window's own set, the code the owner receives and the text the control ends up
// with.
TEST_P(SubclassCharacterSet, TheControlKeepsItsCharacterSetAndEveryCharacterReachesOwnerAndControl)
{
    const CharacterSetCase& c = GetParam();
    HWND box = c.unicode ? CreateWindowExW(0, L"EDIT", L"", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr, nullptr, nullptr)
                         : CreateWindowExA(0, "EDIT", "", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(box, nullptr);
    // Owner and link are used until the control's last message, so both must live until
    // DestroyWindow below.
    RecordingOwner owner;
    SubclassLink link;
    Subclass<RecordingOwner, &RecordingOwner::Handle>(box, &owner, link);

    EXPECT_EQ(IsWindowUnicode(box) != FALSE, c.unicode);
    // Sent with the function of the control's own set, so the sending itself converts nothing.
    if (c.unicode)
        SendMessageW(box, WM_CHAR, c.character, 0);
    else
        SendMessageA(box, WM_CHAR, c.character, 0);
    EXPECT_EQ(owner.characters, std::vector<WPARAM>{c.character});
    if (c.unicode) {
        wchar_t text[8] = {};
        GetWindowTextW(box, text, 8);
        EXPECT_EQ(std::wstring(text), std::wstring(1, static_cast<wchar_t>(c.character)));
    } else {
        char text[8] = {};
        GetWindowTextA(box, text, 8);
        EXPECT_EQ(std::string(text), std::string(1, static_cast<char>(c.character)));
    }
    DestroyWindow(box);
}

// The last argument names each case by its character set in the test's output. 0x263A has no
// single-byte code, and 0x80 is a byte whose Unicode code differs in code pages such as 1252.
INSTANTIATE_TEST_SUITE_P(BothSets, SubclassCharacterSet,
    ::testing::Values(CharacterSetCase{"Unicode", true, 0x263A}, CharacterSetCase{"Ansi", false, 0x80}),
    [](const ::testing::TestParamInfo<CharacterSetCase>& info) { return std::string(info.param.name); });

// A window class of our own standing in for a system control: what its procedure still
// finds in its user data at its last message.
LONG_PTR userDataAtLastMessage = -1;

// Reads the user data before the default procedure runs, so it sees what the subclass left there.
LRESULT CALLBACK PlainControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCDESTROY)
        userDataAtLastMessage = GetWindowLongPtrA(window, GWLP_USERDATA);
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST(Subclass, ADestroyedControlLeavesItsOwnerAtItsLastMessageWithItsDataCleared)
{
    WNDCLASSEXA plain{};
    plain.cbSize = sizeof plain;
    plain.lpfnWndProc = &PlainControlProc;
    plain.hInstance = GetModuleHandleA(nullptr);
    plain.lpszClassName = "MoxtrelPlainControl";
    ASSERT_NE(RegisterClassExA(&plain), 0);
    HWND control =
        CreateWindowExA(0, plain.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, plain.hInstance, nullptr);
    ASSERT_NE(control, nullptr);
    RecordingOwner owner;
    SubclassLink link;
    Subclass<RecordingOwner, &RecordingOwner::Handle>(control, &owner, link);
    // WM_NULL does nothing in the control, so it shows that the owner is linked in without any
    // other message following from it.
    SendMessageA(control, WM_NULL, 0, 0);
    ASSERT_EQ(owner.messages, std::vector<UINT>{WM_NULL});

    DestroyWindow(control);
    // WM_NCDESTROY comes after WM_DESTROY. The subclass takes itself out on it before the
    // control's procedure runs, so the owner's record ends one message earlier.
    EXPECT_EQ(owner.messages.back(), static_cast<UINT>(WM_DESTROY)) << "the last message goes to the control alone";
    EXPECT_EQ(userDataAtLastMessage, 0);
    // The link is emptied as well, so it no longer points to an owner or a procedure after the
    // control is gone.
    EXPECT_EQ(link.owner, nullptr);
    EXPECT_EQ(link.own, nullptr);
    UnregisterClassA(plain.lpszClassName, plain.hInstance);
}

TEST(Subclass, UnsubclassedTheControlIsItsOwnAgain)
{
    HWND box = CreateWindowExA(0, "EDIT", "", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(box, nullptr);
    // Read with the same function before, during and after the subclassing, so the three values
    // can be compared.
    const LONG_PTR own = GetWindowLongPtrA(box, GWLP_WNDPROC);
    RecordingOwner owner;
    SubclassLink link;
    Subclass<RecordingOwner, &RecordingOwner::Handle>(box, &owner, link);
    ASSERT_NE(GetWindowLongPtrA(box, GWLP_WNDPROC), own);

    Unsubclass(box);
    EXPECT_EQ(GetWindowLongPtrA(box, GWLP_WNDPROC), own);
    EXPECT_EQ(GetWindowLongPtrA(box, GWLP_USERDATA), 0);
    // The character must reach the control and not the owner, which shows that the restored
    // procedure really runs.
    SendMessageA(box, WM_CHAR, 'x', 0);
    EXPECT_TRUE(owner.characters.empty());
    char text[8] = {};
    GetWindowTextA(box, text, 8);
    EXPECT_STREQ(text, "x");
    DestroyWindow(box);
}

} // namespace
} // namespace moxtrel::win32
