/*
 * Keeps an in-memory tree of windows, found by handle, and plays the part of another process's
 * windows for the console bridge. The test's side builds and changes the tree directly, while the
 * Send calls go through Deliver, which logs the message, runs the test's hook and then decides
 * whether the message is handled now, kept for later or lost. Handles are looked up afresh after
 * any step that can run a hook, since a hook may destroy windows. A stopped window makes itself
 * and everything below it unanswering, and messages kept for late delivery wait on the top-level
 * window until SetAnswering runs them.
 */
#include "platform/sim/SimDesktop.h"

#include "platform/WindowMessages.h"

#include <algorithm>
#include <stdexcept>

namespace moxtrel {

WindowHandle SimDesktop::NewHandle()
{
    // Handles only count upwards, 0x10010, then 0x10014, so a destroyed window's handle finds
    // nothing afterwards.
    WindowHandle handle = nextHandle_;
    nextHandle_ += 4;
    return handle;
}

// No window is stored under 0, so looking up the parent of a top-level window gives null. The
// pointer survives the creation of other windows, because map entries do not move, but not the
// destruction of its own.
SimDesktop::Window* SimDesktop::Find(WindowHandle window)
{
    auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

const SimDesktop::Window* SimDesktop::Find(WindowHandle window) const
{
    auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

WindowHandle SimDesktop::CreateTopLevel(const std::string& className, const std::string& text)
{
    WindowHandle handle = NewHandle();
    Window& window = windows_[handle];
    window.className = className;
    window.text = text;
    topLevel_.push_back(handle);
    return handle;
}

WindowHandle SimDesktop::CreateChild(WindowHandle parent, Kind kind, const std::string& text)
{
    Window* owner = Find(parent);
    if (!owner)
        throw std::invalid_argument("SimDesktop: no such parent window");
    WindowHandle handle = NewHandle();
    owner->children.push_back(handle);
    Window& window = windows_[handle];
    window.parent = parent;
    window.kind = kind;
    window.text = text;
    // SetText and WM_SETTEXT change only the text, so the title stays what ReadWindowText reports
    // for an edit box.
    window.title = text;
    return handle;
}

void SimDesktop::Destroy(WindowHandle window)
{
    Window* target = Find(window);
    if (!target)
        return;
    // Each child removes itself from this window's list as it goes, so the loop walks a copy.
    for (WindowHandle child : std::vector<WindowHandle>(target->children))
        Destroy(child);
    if (Window* parent = Find(target->parent)) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
    }
    topLevel_.erase(std::remove(topLevel_.begin(), topLevel_.end(), window), topLevel_.end());
    // Erased last: target points into this map entry and is still read above for its parent.
    windows_.erase(window);
}

void SimDesktop::SetText(WindowHandle window, const std::string& text)
{
    if (Window* target = Find(window)) {
        target->text = text;
        target->selection = {text.size(), text.size()};
    }
}

void SimDesktop::AppendText(WindowHandle window, const std::string& text)
{
    // Unlike SetText, this leaves the selection where it was.
    if (Window* target = Find(window))
        target->text += text;
}

const std::string& SimDesktop::TextOf(WindowHandle window) const
{
    // The result is a reference, so a missing window needs an empty string that outlives the call.
    static const std::string none;
    const Window* target = Find(window);
    return target ? target->text : none;
}

bool SimDesktop::Exists(WindowHandle window) const
{
    return Find(window) != nullptr;
}

SimDesktop::Selection SimDesktop::SelectionOf(WindowHandle window) const
{
    const Window* target = Find(window);
    return target ? target->selection : Selection{};
}

void SimDesktop::OnChar(WindowHandle window, CharHook hook)
{
    if (Window* target = Find(window))
        target->onChar = std::move(hook);
}

void SimDesktop::SetAnswering(WindowHandle topLevel, bool answering)
{
    Window* target = Find(topLevel);
    if (!target)
        return;
    target->answering = answering;
    if (!answering)
        return;
    // A handled message may destroy the window; what was kept is taken out first.
    const std::vector<std::function<void()>> kept = std::move(target->unanswered);
    target->unanswered.clear();
    // From here target may dangle, so only the local list is used. The kept handlers hold handles,
    // not pointers, and one whose window is gone does nothing.
    for (const std::function<void()>& handle : kept)
        handle();
}

void SimDesktop::SetLateDelivery(WindowHandle topLevel, bool late)
{
    // Read when a message goes unanswered; switching it off later does not discard messages
    // already kept.
    if (Window* target = Find(topLevel))
        target->lateDelivery = late;
}

SimDesktop::Window* SimDesktop::TopLevelOf(WindowHandle window)
{
    Window* at = Find(window);
    while (at && at->parent != 0)
        at = Find(at->parent);
    return at;
}

bool SimDesktop::Answers(WindowHandle window) const
{
    // For a missing window the loop never runs and the result is true: such a message fails at
    // once instead of timing out, and the Send calls tell the two apart.
    for (const Window* at = Find(window); at; at = Find(at->parent)) {
        if (!at->answering)
            return false;
    }
    return true;
}

WindowHandle SimDesktop::FindTopLevelWindow(const std::string& className)
{
    for (WindowHandle handle : topLevel_) {
        if (windows_.at(handle).className == className)
            return handle;
    }
    return 0;
}

WindowHandle SimDesktop::FirstChild(WindowHandle window)
{
    const Window* target = Find(window);
    return target && !target->children.empty() ? target->children.front() : 0;
}

WindowHandle SimDesktop::NextSibling(WindowHandle window)
{
    const Window* target = Find(window);
    if (!target)
        return 0;
    const std::vector<WindowHandle>* siblings = &topLevel_;
    // A top-level window has no parent to find, so its siblings are the other top-level windows.
    if (const Window* parent = Find(target->parent))
        siblings = &parent->children;
    auto it = std::find(siblings->begin(), siblings->end(), window);
    return it == siblings->end() || ++it == siblings->end() ? 0 : *it;
}

bool SimDesktop::VisitDescendants(const Window& parent, const std::function<bool(WindowHandle)>& visit)
{
    // A callback may destroy windows, so walk a copy of the child list.
    for (WindowHandle child : std::vector<WindowHandle>(parent.children)) {
        if (!visit(child))
            return false;
        // The child is looked up only after its visit, which may have destroyed it. A false from
        // any depth ends the whole walk.
        if (const Window* window = Find(child); window && !VisitDescendants(*window, visit))
            return false;
    }
    return true;
}

void SimDesktop::EnumChildWindows(WindowHandle parent, const std::function<bool(WindowHandle)>& visit)
{
    if (const Window* window = Find(parent))
        VisitDescendants(*window, visit);
}

void SimDesktop::CopyTerminated(const std::string& text, std::string& buffer)
{
    // With an empty buffer, size() - 1 would wrap round to a huge count.
    if (buffer.empty())
        return;
    // "hello" into a buffer of 4 bytes gives "hel" and the 0; the buffer keeps its size, and bytes
    // past the 0 keep their old values.
    std::size_t count = std::min(text.size(), buffer.size() - 1);
    std::copy_n(text.begin(), count, buffer.begin());
    buffer[count] = '\0';
}

void SimDesktop::ReadWindowText(WindowHandle window, std::string& buffer)
{
    // The platform reads another process's window title without asking the window, and an
    // edit box keeps its text apart from that title.
    const Window* target = Find(window);
    const bool editBox = target && (target->kind == Kind::Edit || target->kind == Kind::MultiLineEdit);
    CopyTerminated(!target ? std::string() : editBox ? target->title : target->text, buffer);
}

bool SimDesktop::Deliver(const SentMessage& message, std::function<void()> handle)
{
    log_.push_back(message);
    // The hook runs before the window is checked, so stopping or destroying the window there
    // already affects this message.
    if (beforeMessage_)
        beforeMessage_(message.message);
    if (Answers(message.window)) {
        if (handle)
            handle();
        return true;
    }
    Window* topLevel = TopLevelOf(message.window);
    // Messages that only read pass no handler and are never kept. The sender is told false even
    // when the message will be handled later.
    if (handle && topLevel && topLevel->lateDelivery)
        topLevel->unanswered.push_back(std::move(handle));
    return false;
}

std::optional<std::intptr_t> SimDesktop::SendGetTextLength(WindowHandle window)
{
    if (!Deliver({window, msg::kGetTextLength, 0, 0, {}}))
        return std::nullopt;
    const Window* target = Find(window);
    // A missing window gives 0, while nullopt is left for a window that did not answer.
    return target ? static_cast<std::intptr_t>(target->text.size()) : 0;
}

bool SimDesktop::SendGetText(WindowHandle window, std::string& buffer)
{
    if (!Deliver({window, msg::kGetText, buffer.size(), 0, {}}))
        return false;
    if (const Window* target = Find(window))
        CopyTerminated(target->text, buffer);
    return true;
}

bool SimDesktop::SendSetText(WindowHandle window, const char* bytes)
{
    // The handler may run long after this call has returned, when the caller's bytes may be gone,
    // so it holds its own copy.
    const std::string text = bytes;
    return Deliver({window, msg::kSetText, 0, 0, text}, [this, window, text] {
        // An edit box given a new text puts the caret before its first character.
        if (Window* target = Find(window)) {
            target->text = text;
            target->selection = {};
        }
    }) && Exists(window);
}

bool SimDesktop::SendChar(WindowHandle window, unsigned code, std::intptr_t keyData)
{
    // Taken before sending, because the character may make the window destroy itself and that
    // still counts as delivered.
    const bool existed = Exists(window);
    return Deliver({window, msg::kChar, code, keyData, {}}, [this, window, code] {
        const Window* target = Find(window);
        if (target && target->onChar) {
            CharHook hook = target->onChar; // the hook may destroy its own window
            hook(window, code);
        }
    }) && existed;
}

bool SimDesktop::SendNull(WindowHandle window)
{
    return Deliver({window, msg::kNull, 0, 0, {}}) && Find(window) != nullptr;
}

bool SimDesktop::SendSetSelection(WindowHandle window, std::intptr_t start, std::intptr_t end)
{
    return Deliver({window, msg::kSetSelection, static_cast<std::uintptr_t>(start), end, {}}, [this, window, start,
                                                                                                  end] {
        Window* target = Find(window);
        if (!target)
            return;
        // Both ends stop at the end of the text, and a negative one stands for it.
        const std::size_t length = target->text.size();
        // With 5 characters, 2 and 99 become 2 and 5, and 0 and -1 select the whole text. The
        // length is the one at handling time, so a late selection fits a text set by a message
        // kept before it.
        const auto clamp = [length](std::intptr_t at) {
            return at < 0 ? length : std::min(static_cast<std::size_t>(at), length);
        };
        target->selection = {clamp(start), clamp(end)};
    }) && Exists(window);
}

} // namespace moxtrel
