#include "ChatScan/PollGroup.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace moxtrel {

PollGroup::PollGroup(Desktop& desktop)
    : desktop_(desktop)
{
}

void PollGroup::Join(PollMember& member)
{
    // Members that join while an earlier one still waits for the console's first answer
    // (a host creating its controls while the game hangs) wait with it, rather than each
    // waiting for the console in turn.
    const bool consoleAwaited =
        std::any_of(entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.awaitingStart; });
    entries_.push_back({&member, firstLine_ + lines_.size(), false, true});
    if (!consoleAwaited)
        Read();
}

void PollGroup::Leave(PollMember& member)
{
    for (Entry& entry : entries_) {
        if (entry.member == &member)
            entry.member = nullptr;
    }
    if (!Ticking())
        DropLeftAndDelivered();
}

bool PollGroup::Empty() const
{
    return std::none_of(entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.member != nullptr; });
}

JAConsole::PaneReading PollGroup::Read()
{
    bool readerWantsText = false;
    JAConsole::PaneReading reading =
        JAConsole::ReadConsolePane(desktop_, [this, &readerWantsText](WindowHandle pane, std::size_t length) {
            readerWantsText = reader_.WantsText(pane, length);
            return readerWantsText || (watcher_ && watcher_->WantsEveryText());
        });
    // A text read for the watcher alone tells the lines nothing: its length is unchanged.
    std::optional<std::string> text = readerWantsText ? std::nullopt : std::exchange(reading.text, std::nullopt);
    for (std::string& line : reader_.Take(reading))
        lines_.push_back(std::move(line));
    if (text)
        reading.text = std::move(text);
    if (!reading.answered || reading.pane == 0)
        return reading;
    // A member's stream starts at the first reading after it joined that found the console
    // and answered.
    const std::size_t end = firstLine_ + lines_.size();
    for (Entry& entry : entries_) {
        if (entry.awaitingStart) {
            entry.next = end;
            entry.awaitingStart = false;
        }
    }
    return reading;
}

void PollGroup::Dispatch()
{
    const auto ready = [this](const Entry& entry) {
        return entry.member && !entry.handling && !entry.awaitingStart && entry.next < firstLine_ + lines_.size();
    };
    for (;;) {
        // The first member in order among those furthest behind: line k reaches every
        // member before line k + 1 reaches any.
        std::size_t chosen = entries_.size();
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (ready(entries_[i]) && (chosen == entries_.size() || entries_[i].next < entries_[chosen].next))
                chosen = i;
        }
        if (chosen == entries_.size())
            return;
        // The handler may join members, let them leave and tick again: only the index of
        // the entry stays valid, and the line is copied before it runs.
        PollMember* member = entries_[chosen].member;
        const std::string line = lines_[entries_[chosen].next - firstLine_];
        const LineNumber number = entries_[chosen].next + 1;
        ++entries_[chosen].next;
        entries_[chosen].handling = true;
        inHand_.push_back(number);
        if (watcher_)
            watcher_->LineInHand(number);
        member->OnLine(line);
        inHand_.pop_back();
        entries_[chosen].handling = false;
    }
}

void PollGroup::DropLeftAndDelivered()
{
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return !entry.member; }),
        entries_.end());
    std::size_t delivered = firstLine_ + lines_.size();
    for (const Entry& entry : entries_) {
        delivered = std::min(delivered, entry.next);
    }
    while (firstLine_ < delivered) {
        lines_.pop_front();
        ++firstLine_;
    }
}

void PollGroup::Tick()
{
    ++depth_;
    const JAConsole::PaneReading reading = Read();
    Dispatch();
    if (watcher_)
        watcher_->TickRead(reading);
    // A tick inside a handler returns to that handler's line.
    if (watcher_ && !inHand_.empty())
        watcher_->LineInHand(inHand_.back());
    if (--depth_ == 0)
        DropLeftAndDelivered();
}

} // namespace moxtrel
