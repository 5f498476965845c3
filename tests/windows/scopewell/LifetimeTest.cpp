#include "tests/windows/scopewell/PaneQueries.h"
#include "tests/windows/scopewell/ScopewellLibrary.h"

#include "tools/standin/win32/StandinConsole.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace moxtrel::scopewell::test {
namespace {

using win32::ComPtr;

// The controls' hidden timer windows alive in the process.
int PollWindows()
{
    int count = 0;
    // HWND_MESSAGE is needed as the parent because a search of the top-level windows does not find
    // message-only ones. Passing the last window found makes the search go on after it; passing
    // null again would find the same one for ever.
    for (HWND window = FindWindowExA(HWND_MESSAGE, nullptr, "ScopewellPollTimer", nullptr); window;
         window = FindWindowExA(HWND_MESSAGE, window, "ScopewellPollTimer", nullptr))
        ++count;
    return count;
}

BOOL CALLBACK CountWindow(HWND, LPARAM count)
{
    ++*reinterpret_cast<int*>(count);
    // TRUE keeps the enumeration going; FALSE would end it at the first window.
    return TRUE;
}

int ThreadWindows()
{
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), &CountWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST(Lifetime, AThousandInstancesLeaveNothingBehind)
{
    OleApartment apartment;
    ScopewellLibrary library;
    // A console with nothing new in it: the polls that ask it show the tick running.
    standin::StandinConsole console("Padawan", true);
    const int threadWindowsBefore = ThreadWindows();
    ASSERT_EQ(0, PollWindows());

    std::vector<ComPtr<IUnknown>> controls;
    for (int i = 0; i < 1000; ++i) {
        controls.push_back(library.CreateChatScan());
        ASSERT_TRUE(controls.back());
        EXPECT_EQ(1u, ReferenceCount(controls.back().get()));
    }
    EXPECT_EQ(1, PollWindows()) << "one timer window for the thread's controls, from the first one's creation on";
    EXPECT_EQ(S_FALSE, library.CanUnloadNow());
    {
        PaneQueries polls(console.OutputPane());
        ASSERT_TRUE(polls.WaitForQueries(2)); // their shared tick polls them with nothing to report
    }
    controls.erase(controls.begin(), controls.end() - 1);
    EXPECT_EQ(1, PollWindows()) << "the tick lasts as long as one control";
    controls.clear();

    EXPECT_EQ(0, PollWindows());
    EXPECT_EQ(threadWindowsBefore, ThreadWindows());
    EXPECT_EQ(S_OK, library.CanUnloadNow());
}

// The process's window-manager and GDI objects, where the platform counts them: with a
// window open, a platform that counts reports at least one of each.
TEST(Lifetime, AThousandInstancesLeaveNoGuiObjectsBehind)
{
    OleApartment apartment;
    ScopewellLibrary library;
    standin::StandinConsole console("Padawan", true);
    const DWORD userObjectsBefore = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    const DWORD gdiObjectsBefore = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    if (userObjectsBefore == 0 || gdiObjectsBefore == 0)
        GTEST_SKIP() << "GetGuiResources counts nothing here (Wine's is a stub that answers 0)";

    std::vector<ComPtr<IUnknown>> controls;
    for (int i = 0; i < 1000; ++i) {
        controls.push_back(library.CreateChatScan());
        ASSERT_TRUE(controls.back());
    }
    {
        PaneQueries polls(console.OutputPane());
        ASSERT_TRUE(polls.WaitForQueries(2));
    }
    controls.clear();
    EXPECT_EQ(userObjectsBefore, GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS));
    EXPECT_EQ(gdiObjectsBefore, GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
}

TEST(Lifetime, EachThreadHasATickOfItsOwn)
{
    OleApartment apartment;
    ScopewellLibrary library;
    ComPtr<IUnknown> here = library.CreateChatScan();
    ASSERT_TRUE(here);
    int windowsWhileBothLived = 0;
    std::thread other([&] {
        // COM is initialised per thread, so the second thread has its own apartment, and its
        // control is created and released inside it.
        OleApartment otherApartment;
        ComPtr<IUnknown> there = library.CreateChatScan();
        windowsWhileBothLived = PollWindows();
        there.reset();
    });
    // The join comes before the count is read: the lambda writes that variable by reference from
    // the other thread.
    other.join();
    EXPECT_EQ(2, windowsWhileBothLived);
    EXPECT_EQ(1, PollWindows());
    here.reset();
    EXPECT_EQ(0, PollWindows());
}

TEST(Lifetime, ClassFactoryLockKeepsTheLibraryLoaded)
{
    OleApartment apartment;
    ScopewellLibrary library;
    auto getClassObject = reinterpret_cast<HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**)>(
        reinterpret_cast<void (*)()>(GetProcAddress(library.get(), "DllGetClassObject")));
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(S_OK, getClassObject(kClsidChatScan, IID_IClassFactory, factory.put_void()));
    EXPECT_EQ(S_FALSE, library.CanUnloadNow());
    ASSERT_EQ(S_OK, factory->LockServer(TRUE));
    // With the factory object gone, the lock alone keeps the library in use.
    factory.reset();
    EXPECT_EQ(S_FALSE, library.CanUnloadNow());
    // The lock belongs to the library and not to one factory object, so a newly fetched factory
    // can undo it.
    ASSERT_EQ(S_OK, getClassObject(kClsidChatScan, IID_IClassFactory, factory.put_void()));
    factory->LockServer(FALSE);
    factory.reset();
    EXPECT_EQ(S_OK, library.CanUnloadNow());

    ComPtr<IUnknown> unknown;
    // A type library's id is a well-formed GUID but names no class, so it must be refused.
    EXPECT_EQ(CLASS_E_CLASSNOTAVAILABLE, getClassObject(kLibId, IID_IClassFactory, unknown.put_void()));
    ASSERT_EQ(S_OK, getClassObject(kClsidChatScan, IID_IClassFactory, factory.put_void()));
    // Any outer object is refused; it is never called.
    EXPECT_EQ(CLASS_E_NOAGGREGATION, factory->CreateInstance(factory.get(), IID_IUnknown, unknown.put_void()));
}

// Refuses this thread the controls' timer window, as a thread out of window handles would,
// and leaves that reason as the system's error.
LRESULT CALLBACK RefuseTimerWindow(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        const char* className = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs->lpszClass;
        // A class may be given by atom, a small integer in place of a pointer, so that is ruled
        // out before the name is read as a string.
        if (!IS_INTRESOURCE(className) && std::string(className) == "ScopewellPollTimer") {
            SetLastError(ERROR_NO_MORE_USER_HANDLES);
            // A nonzero answer to HCBT_CREATEWND makes the system cancel the window, and the
            // creating call returns null.
            return 1;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST(Lifetime, ATickWindowRefusedFailsCreationWithTheSystemsReason)
{
    OleApartment apartment;
    ScopewellLibrary library;
    auto getClassObject = reinterpret_cast<HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**)>(
        reinterpret_cast<void (*)()>(GetProcAddress(library.get(), "DllGetClassObject")));
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(S_OK, getClassObject(kClsidChatScan, IID_IClassFactory, factory.put_void()));

    // The factory is fetched before the hook is set, and the hook covers this thread alone, so the
    // refusal meets just the control's creation.
    HHOOK hook = SetWindowsHookExA(WH_CBT, &RefuseTimerWindow, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    ComPtr<IUnknown> control;
    const HRESULT refused = factory->CreateInstance(nullptr, IID_IUnknown, control.put_void());
    // Removed before the checks, because the second creation below needs its timer window.
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_NO_MORE_USER_HANDLES), refused);
    EXPECT_FALSE(control);
    EXPECT_EQ(0, PollWindows());

    // Nothing of the failed tick is kept: the next control gets one.
    EXPECT_EQ(S_OK, factory->CreateInstance(nullptr, IID_IUnknown, control.put_void()));
    EXPECT_EQ(1, PollWindows());
}

} // namespace
} // namespace moxtrel::scopewell::test
