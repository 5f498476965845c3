#pragma once

#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "responder/Form1Data.h"
#include "responder/OutgoingQueue.h"
#include "responder/Responder.h"

namespace moxtrel {

// Asking the game for the player's name: at start, of every console the program has not
// seen yet, again when the query was not typed, and again while no name is given.
class NameQuery {
public:
    NameQuery(Desktop& desktop, Clock& clock, const Form1Data& data, Responder& responder);

    NameQuery(const NameQuery&) = delete;
    NameQuery& operator=(const NameQuery&) = delete;

    void Start();
    // What became of a queued query.
    void Left(TypeOutcome outcome);
    // A console the program has not seen yet (the game started again) is asked for the
    // name, and so is one that answers again while a query is owed.
    void FollowConsole();
    // Until a name is given no rule answers, so a name reply missed at start (other lines
    // came before the first poll) is asked for again; the query never leaves the client.
    void AskAgainForAMissedName();

private:
    Desktop& desktop_;
    Clock& clock_;
    const Form1Data& data_;
    Responder& responder_;
    WindowHandle lastConsole_ = 0;
    bool owed_ = false;
    double askedAt_ = 0;
};

} // namespace moxtrel
