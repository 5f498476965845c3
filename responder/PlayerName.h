#pragma once

#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "responder/Outbox.h"

#include <string>

namespace moxtrel {

// The start-up name: the game's default, carried by many players on a server.
constexpr char kStartUpName[] = "Padawan";

// The player's name: what the game or the player gave, and whether either did. It follows
// the game's reply to the name query, and the player's typing in the name box; it asks the
// game at start, of every console not seen before, again when the query was not typed,
// and again while no name is given. The name box is shown the name again only when the
// game changed it.
class PlayerName {
public:
    PlayerName(Clock& clock, Outbox& outbox);

    PlayerName(const PlayerName&) = delete;
    PlayerName& operator=(const PlayerName&) = delete;

    const std::string& Name() const { return name_; }
    // Whether the rules may take the name for the player: given by the game or the player,
    // and showing something. Until then no rule that concerns the player answers.
    bool Known() const;

    // Takes the name from the game's reply to "name", whose marker starts the line. Only
    // the reply tells the name for certain: a name can't hold '"', which closes it.
    void FollowReply(const std::string& line);
    // Whether the line is shaped as a rename of the known name: the name as the console
    // shows it, then " renamed to ", at the line's start. Any name may hold " renamed to "
    // itself, so the new name is the game's to tell, asked with the name query.
    bool IsOwnRename(const std::string& line) const;
    // The player typed the name into the name box; the box's own text is no new name.
    void Typed(const std::string& name);
    // True once for each name the game told that the box does not show yet.
    bool TakeBoxOwed();

    // Asks the game; one query waiting in the outbox is as good as several.
    void Ask();
    // The first ask, with the console there at start (0 for none).
    void Start(WindowHandle console);
    // What became of a query the outbox typed, or did not.
    void QueryLeft(bool typed);
    // The console a new line came from. One the program has not seen yet (the game started
    // again, perhaps under another name) leaves the name not given until it tells it, and
    // is asked; so is one that answers again while a query is owed.
    void FollowConsole(WindowHandle console);
    // Until a name is given no rule answers, so a reply missed at start (other lines came
    // before the first poll) is asked for again, at most every kAskAgainSeconds; the
    // query never leaves the client.
    void AskAgainIfMissed();

    static constexpr double kAskAgainSeconds = 2.0;

private:
    Clock& clock_;
    Outbox& outbox_;
    std::string name_ = kStartUpName;
    bool given_ = false;
    bool boxOwed_ = false;
    WindowHandle lastConsole_ = 0;
    bool queryOwed_ = false;
    double askedAt_ = 0;
};

} // namespace moxtrel
