#pragma once

#include "consolebridge/ConsoleText.h"
#include "platform/Clock.h"
#include "outgoing/OwnOutput.h"
#include "responder/PlayerName.h"

#include <map>
#include <string>

namespace moxtrel {

// A console line reaches every scanner in turn, one round per line. The first report of
// a line classifies it once, for its whole round: Moxtrel's own output, the player's, or
// another's. Rounds may overlap (a handler's message loop runs a tick inside the tick, so
// a later line may reach the first scanners before an earlier one reached the last): each
// report names its line, and is told that line's classification.
class LineRounds {
public:
    // Each line's round is over once that many scanners reported it: every scanner reports
    // every line, since Moxtrel types nothing through one (a scanner keeps back only the
    // echoes of its own typing).
    LineRounds(const PlayerName& name, Clock& clock, int scanners);

    LineRounds(const LineRounds&) = delete;
    LineRounds& operator=(const LineRounds&) = delete;

    // A command Moxtrel typed, whose echo and chat line are its own output.
    void NoteTyped(const std::string& command);
    // Whether the line's round is under way: a report of it came before.
    bool Begun(LineNumber line) const { return open_.count(line) != 0; }
    // Classifies the line as its round begins; Origin says the same until the round ends.
    LineOrigin Begin(LineNumber line, const std::string& chatLine);
    LineOrigin Origin(LineNumber line) const;
    // A scanner's report of the line is done; the last one ends its round.
    void Reported(LineNumber line);

private:
    struct Round {
        LineOrigin origin;
        int reports;
    };

    const PlayerName& name_;
    Clock& clock_;
    const int scanners_;
    OwnOutput ownOutput_;
    std::map<LineNumber, Round> open_; // the rounds under way
};

} // namespace moxtrel
