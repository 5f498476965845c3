#pragma once

#include "platform/Desktop.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace moxtrel {

// A simulated desktop for native tests of the console bridge: top-level windows with a
// class and a text, children in creation order, edit boxes and buttons, and a log of
// every message the bridge sends. The windows belong to another process, as the game's
// do: ReadWindowText gives an edit box's title from its creation, never what it holds.
class SimDesktop final : public Desktop {
public:
    enum class Kind { TopLevel, Edit, MultiLineEdit, Button, Static };

    struct SentMessage {
        WindowHandle window;
        unsigned message;
        std::uintptr_t wParam;
        std::intptr_t lParam; // the key data of WM_CHAR, the end of EM_SETSEL; 0 for other messages
        std::string text;     // the text set by WM_SETTEXT; empty for other messages
    };

    using CharHook = std::function<void(WindowHandle window, unsigned code)>;
    using MessageHook = std::function<void(unsigned message)>;

    WindowHandle CreateTopLevel(const std::string& className, const std::string& text);
    WindowHandle CreateChild(WindowHandle parent, Kind kind, const std::string& text);
    // Destroys the window and all of its descendants; their handles are never reused.
    void Destroy(WindowHandle window);

    // An edit box's selection in characters; start equal to end is the caret alone.
    struct Selection {
        std::size_t start = 0, end = 0;
        bool operator==(const Selection& other) const { return start == other.start && end == other.end; }
    };

    // Direct access for the test's side of the desktop; nothing here is logged. A text set
    // here is as if typed: the caret stands at its end.
    void SetText(WindowHandle window, const std::string& text);
    void AppendText(WindowHandle window, const std::string& text);
    const std::string& TextOf(WindowHandle window) const;
    bool Exists(WindowHandle window) const;
    Selection SelectionOf(WindowHandle window) const;
    // What a window does on WM_CHAR; without a hook a character is ignored.
    void OnChar(WindowHandle window, CharHook hook);
    // A top-level window whose thread has stopped: messages to it or to its descendants
    // are logged but not answered, and change nothing, unless delivered late.
    void SetAnswering(WindowHandle topLevel, bool answering);
    // Messages to a stopped window that change it are handled when it answers again, in
    // the order they were sent and before any message sent later, as Windows keeps a
    // message whose sender's time-out passed. Without it they are withdrawn, as under Wine.
    void SetLateDelivery(WindowHandle topLevel, bool late);
    // Runs before each message is sent, so that a test can change the desktop between
    // two messages of one operation.
    void BeforeEachMessage(MessageHook hook) { beforeMessage_ = std::move(hook); }

    const std::vector<SentMessage>& Log() const { return log_; }
    void ClearLog() { log_.clear(); }

    // Desktop
    WindowHandle FindTopLevelWindow(const std::string& className) override;
    WindowHandle FirstChild(WindowHandle window) override;
    WindowHandle NextSibling(WindowHandle window) override;
    void EnumChildWindows(WindowHandle parent, const std::function<bool(WindowHandle)>& visit) override;
    void ReadWindowText(WindowHandle window, std::string& buffer) override;
    std::optional<std::intptr_t> SendGetTextLength(WindowHandle window) override;
    bool SendGetText(WindowHandle window, std::string& buffer) override;
    bool SendSetText(WindowHandle window, const char* bytes) override;
    bool SendChar(WindowHandle window, unsigned code, std::intptr_t keyData) override;
    bool SendNull(WindowHandle window) override;
    bool SendSetSelection(WindowHandle window, std::intptr_t start, std::intptr_t end) override;

private:
    struct Window {
        WindowHandle parent = 0;
        Kind kind = Kind::TopLevel;
        std::string className;
        std::string text;
        std::string title; // the text it was created with
        Selection selection;
        std::vector<WindowHandle> children;
        CharHook onChar;
        bool answering = true;
        bool lateDelivery = false;
        std::vector<std::function<void()>> unanswered; // kept for late delivery, in order
    };

    Window* Find(WindowHandle window);
    const Window* Find(WindowHandle window) const;
    WindowHandle NewHandle();
    // Copies the text into the buffer as the platform does: at most size - 1 bytes and a 0.
    static void CopyTerminated(const std::string& text, std::string& buffer);
    // Logs the message, runs the hook, and tells whether the window answers it; `handle`
    // is what the window does with it, run now, later (late delivery), or never.
    bool Deliver(const SentMessage& message, std::function<void()> handle = {});
    Window* TopLevelOf(WindowHandle window);
    bool Answers(WindowHandle window) const;
    bool VisitDescendants(const Window& parent, const std::function<bool(WindowHandle)>& visit);

    std::map<WindowHandle, Window> windows_;
    std::vector<WindowHandle> topLevel_; // in creation order
    WindowHandle nextHandle_ = 0x10010;
    std::vector<SentMessage> log_;
    MessageHook beforeMessage_;
};

} // namespace moxtrel
