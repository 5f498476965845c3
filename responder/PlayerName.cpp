/*
 * Keeps the player's name as told by the game's reply or typed by the user, and decides when to
 * ask for it again. Queries go out through the Outbox; QueryLeft reports whether one was typed,
 * and FollowConsole repeats one that was not. Start records the console, so FollowConsole does not
 * ask twice for the same window.
 */
#include "responder/PlayerName.h"

#include "consolebridge/ConsoleText.h"
#include "responder/TextOps.h"

namespace moxtrel {

namespace {

constexpr char kNameReplyMarker[] = "\"name\" is:\"";
constexpr char kDefaultMarker[] = " default:\"";
constexpr char kRenameMarker[] = " renamed to ";

} // namespace

PlayerName::PlayerName(Clock& clock, Outbox& outbox)
    : clock_(clock)
    , outbox_(outbox)
{
}

bool PlayerName::Known() const
{
    return given_ && !ShowsNothing(name_);
}

void PlayerName::FollowReply(const std::string& line)
{
    if (!text::StartsWith(line, kNameReplyMarker))
        return;
    // The name ends one character before the default marker (its closing quote). A reply
    // without the marker, or with no room for the quote, has no name to take.
    const std::size_t nameAt = sizeof kNameReplyMarker - 1;
    const std::size_t marker = line.find(kDefaultMarker, nameAt);
    if (marker == std::string::npos || marker == nameAt)
        return;
    std::string told = line.substr(nameAt, marker - 1 - nameAt);
    // Stays owed until TakeBoxOwed, even if a later reply repeats the same name.
    boxOwed_ = boxOwed_ || told != name_;
    name_ = std::move(told);
    given_ = true;
}

bool PlayerName::IsOwnRename(const std::string& line) const
{
    return Known() && text::StartsWith(line, WithoutColourCodes(name_) + kRenameMarker);
}

void PlayerName::Typed(const std::string& name)
{
    if (name == name_)
        return;
    name_ = name;
    given_ = true;
}

bool PlayerName::TakeBoxOwed()
{
    const bool owed = boxOwed_;
    boxOwed_ = false;
    return owed;
}

void PlayerName::Ask()
{
    outbox_.AskName();
}

void PlayerName::Start(WindowHandle console)
{
    lastConsole_ = console;
    askedAt_ = clock_.Seconds();
    Ask();
}

void PlayerName::QueryLeft(bool typed)
{
    queryOwed_ = !typed;
}

void PlayerName::FollowConsole(WindowHandle console)
{
    const bool appeared = console != 0 && console != lastConsole_;
    // A vanished console is recorded as 0, so the same window coming back counts as new.
    lastConsole_ = console;
    // The old name is kept but no longer counts as known until a reply or a different typed name.
    if (appeared)
        given_ = false;
    if (appeared || (console != 0 && queryOwed_)) {
        queryOwed_ = false;
        Ask();
    }
}

void PlayerName::AskAgainIfMissed()
{
    const double now = clock_.Seconds();
    // A reply sets given_ and so ends the repeated asking.
    if (given_ || now - askedAt_ < kAskAgainSeconds)
        return;
    askedAt_ = now;
    Ask();
}

} // namespace moxtrel
