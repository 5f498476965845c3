#include "outgoing/LineRounds.h"

namespace moxtrel {

LineRounds::LineRounds(const PlayerName& name, Clock& clock, int scanners)
    : name_(name)
    , clock_(clock)
    , scanners_(scanners)
{
}

void LineRounds::NoteTyped(const std::string& command)
{
    ownOutput_.NoteTyped(command, clock_.Seconds());
}

LineOrigin LineRounds::Begin(LineNumber line, const std::string& chatLine)
{
    const std::string knownName = name_.Known() ? name_.Name() : std::string();
    const LineOrigin origin = ownOutput_.Classify(chatLine, knownName, clock_.Seconds());
    open_[line] = Round{origin, 0};
    return origin;
}

LineOrigin LineRounds::Origin(LineNumber line) const
{
    const auto round = open_.find(line);
    return round != open_.end() ? round->second.origin : LineOrigin::Other;
}

void LineRounds::Reported(LineNumber line)
{
    const auto round = open_.find(line);
    if (round != open_.end() && ++round->second.reports >= scanners_)
        open_.erase(round);
}

} // namespace moxtrel
