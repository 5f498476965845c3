#pragma once

#include "ChatScan/ConsoleLineReader.h"
#include "consolebridge/ConsoleText.h"
#include "platform/Desktop.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace moxtrel {

// What a shared tick hands its lines to.
class PollMember {
public:
    // One new console line, without its line break.
    virtual void OnLine(const std::string& line) = 0;

protected:
    ~PollMember() = default;
};

// What a host sees of its thread's shared tick: the line each member is handed, and each
// reading of the console, once the new lines of that reading have reached every member.
class PollWatcher {
public:
    // The line the members' handlers are about from now on: told before each member is
    // handed a line, and again when a tick inside a handler returns to that handler, whose
    // line it was. A line's first telling begins its way through the members.
    virtual void LineInHand(LineNumber line) = 0;
    // Whether the tick is to read the whole text every time, not only when the pane or its
    // length changed: a host that shows the console shows a text replaced at the same length.
    virtual bool WantsEveryText() = 0;
    virtual void TickRead(const JAConsole::PaneReading& reading) = 0;

protected:
    ~PollWatcher() = default;
};

// The members fed from one shared tick, in the order they joined: the ChatScan instances
// of one thread. A tick reads the console once for all of them (its length asked once,
// its whole text read only when the length or the pane says it changed) and hands each
// new line to every member before the next line goes to any, so that what one member
// learns from a line (a rename, a name reply) is known before a later line is judged.
//
// A member's handler may run a message loop, and with it a tick inside the tick: that
// tick reads and hands on lines too, but never to a member whose handler is still
// running; that one gets them, in order, once it returns. No line reaches a member twice.
class PollGroup {
public:
    explicit PollGroup(Desktop& desktop);

    PollGroup(const PollGroup&) = delete;
    PollGroup& operator=(const PollGroup&) = delete;

    // The member's lines are those that come after the console's text as it stands now;
    // when the console is absent or does not answer, after its text at the first reading
    // that finds it and is answered.
    void Join(PollMember& member);
    // A member that leaves (also from inside a handler) is handed nothing more.
    void Leave(PollMember& member);
    bool Empty() const;
    // Also inside a tick that a handler's message loop started within another tick.
    bool Ticking() const { return depth_ > 0; }

    void Tick();
    // The watcher hears of every tick from now on; nullptr for none.
    void Watch(PollWatcher* watcher) { watcher_ = watcher; }

private:
    struct Entry {
        PollMember* member; // null once it left during a tick
        std::size_t next;   // the number of the next line it is to be handed
        bool handling;      // its handler is running
        bool awaitingStart; // the console has not been read since it joined
    };

    JAConsole::PaneReading Read();
    void Dispatch();
    void DropLeftAndDelivered();

    Desktop& desktop_;
    ConsoleLineReader reader_;
    std::deque<std::string> lines_; // lines not yet handed to every member
    std::size_t firstLine_ = 0;     // the number of lines_.front()
    std::vector<Entry> entries_;
    std::vector<LineNumber> inHand_; // the lines of the handlers running, innermost last
    int depth_ = 0;
    PollWatcher* watcher_ = nullptr;
};

} // namespace moxtrel
