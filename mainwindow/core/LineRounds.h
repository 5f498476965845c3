#pragma once

#include "platform/Clock.h"
#include "responder/Form1Data.h"
#include "responder/OwnOutput.h"

#include <string>

namespace moxtrel {

// A console line reaches every scanner in turn, one round per line. The first report of
// a round classifies the line once, for the whole round: Moxtrel's own output, the
// player's, or another's.
class LineRounds {
public:
    LineRounds(const Form1Data& data, Clock& clock);

    LineRounds(const LineRounds&) = delete;
    LineRounds& operator=(const LineRounds&) = delete;

    // A command Moxtrel typed, whose echo and chat line are its own output.
    void NoteTyped(const std::string& command);
    // A scanner number not above the last one's, or another line, starts a line's round.
    bool StartsRound(int scanner, const std::string& chatLine);
    // Classifies the round's line; Origin() says the same until the next round.
    LineOrigin Classify(const std::string& chatLine);
    LineOrigin Origin() const { return origin_; }

private:
    const Form1Data& data_;
    Clock& clock_;
    OwnOutput ownOutput_;
    int lastScanner_ = 0; // none yet
    std::string lastLine_;
    LineOrigin origin_ = LineOrigin::Other;
};

} // namespace moxtrel
