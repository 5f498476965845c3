#include "ChatScan/PollGroup.h"

#include <algorithm>

namespace moxtrel {

PollGroup::PollGroup(Desktop& desktop)
    : desktop_(desktop)
{
}

void PollGroup::Join(PollMember& member)
{
    members_.push_back(&member);
}

void PollGroup::Leave(PollMember& member)
{
    std::replace(members_.begin(), members_.end(), &member, static_cast<PollMember*>(nullptr));
    if (!Ticking())
        members_.erase(std::remove(members_.begin(), members_.end(), nullptr), members_.end());
}

bool PollGroup::Empty() const
{
    return std::all_of(members_.begin(), members_.end(), [](const PollMember* member) { return member == nullptr; });
}

bool PollGroup::AnyWantsWholeText(std::size_t from, std::size_t end, std::size_t length) const
{
    for (std::size_t i = from; i < end; ++i) {
        if (members_[i] && members_[i]->WantsWholeText(length))
            return true;
    }
    return false;
}

void PollGroup::Tick()
{
    ++depth_;
    // Members that join during the tick wait for the next one, as a new timer would.
    const std::size_t end = members_.size();
    std::size_t next = 0;
    // A reading is taken for the member about to poll and serves the ones after it; only
    // those can still want its text.
    ConsoleReading reading(desktop_, [this, &next, end](std::size_t length) {
        return AnyWantsWholeText(next, end, length);
    });
    for (; next < end; ++next) {
        if (PollMember* member = members_[next])
            member->Poll(reading);
    }
    if (--depth_ == 0)
        members_.erase(std::remove(members_.begin(), members_.end(), nullptr), members_.end());
}

} // namespace moxtrel
