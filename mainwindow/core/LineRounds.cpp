/*
 * Groups the scanners' reports into rounds and labels a round's line by origin, from the commands
 * noted as typed, the player's name and the clock.
 */
#include "mainwindow/core/LineRounds.h"

namespace moxtrel {

LineRounds::LineRounds(const Form1Data& data, Clock& clock)
    : data_(data)
    , clock_(clock)
{
}

void LineRounds::NoteTyped(const std::string& command)
{
    ownOutput_.NoteTyped(command, clock_.Seconds());
}

bool LineRounds::StartsRound(int scanner, const std::string& chatLine)
{
    // After scanner 3, scanner 4 with the same line continues the round; scanner 3 again, or 1,
    // starts a new one even for an identical line.
    const bool newRound = scanner <= lastScanner_ || chatLine != lastLine_;
    lastScanner_ = scanner;
    lastLine_ = chatLine;
    return newRound;
}

LineOrigin LineRounds::Classify(const std::string& chatLine)
{
    const std::string knownName = IsUserNameKnown(data_) ? data_.UserName : std::string();
    origin_ = ownOutput_.Classify(chatLine, knownName, clock_.Seconds());
    return origin_;
}

} // namespace moxtrel
