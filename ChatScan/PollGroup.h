#pragma once

#include "ChatScan/ConsoleReading.h"
#include "platform/Desktop.h"

#include <cstddef>
#include <vector>

namespace moxtrel {

// What a shared tick polls.
class PollMember {
public:
    // Whether this member's next poll needs the console's whole text, given its length.
    virtual bool WantsWholeText(std::size_t length) const = 0;
    virtual void Poll(ConsoleReading& reading) = 0;

protected:
    ~PollMember() = default;
};

// The members polled from one shared tick, in the order they joined: the ChatScan
// instances of one thread. A tick shares one console reading among them, so six idle
// instances cost one length query instead of six, and a change one whole-text read
// instead of six. Each member still reports exactly what a timer of its own, started in
// the same order, would have it report.
class PollGroup {
public:
    explicit PollGroup(Desktop& desktop);

    PollGroup(const PollGroup&) = delete;
    PollGroup& operator=(const PollGroup&) = delete;

    // A member joining during a tick is polled from the next one on; one leaving during a
    // tick (a handler may end it) is not polled again.
    void Join(PollMember& member);
    void Leave(PollMember& member);
    bool Empty() const;
    // Also inside a tick that a handler's message loop started within another tick.
    bool Ticking() const { return depth_ > 0; }

    void Tick();

private:
    bool AnyWantsWholeText(std::size_t from, std::size_t end, std::size_t length) const;

    Desktop& desktop_;
    std::vector<PollMember*> members_; // null where a member left during a tick
    int depth_ = 0;
};

} // namespace moxtrel
