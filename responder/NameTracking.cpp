#include "responder/NameTracking.h"

namespace moxtrel {

namespace {

constexpr char kNameReplyMarker[] = "\"name\" is:\"";
constexpr char kDefaultMarker[] = " default:\"";
constexpr char kRenameMarker[] = " renamed to ";

bool StartsWith(const std::string& line, const std::string& start)
{
    return line.compare(0, start.size(), start) == 0;
}

void TakeNameReply(Form1Data& data, const std::string& line)
{
    if (!StartsWith(line, kNameReplyMarker))
        return;
    // The name ends one character before the default marker (its closing quote). A reply
    // without the marker, or with no room for the quote, has no name to take.
    const std::size_t nameAt = sizeof kNameReplyMarker - 1;
    const std::size_t marker = line.find(kDefaultMarker, nameAt);
    if (marker == std::string::npos || marker == nameAt)
        return;
    data.UserName = line.substr(nameAt, marker - 1 - nameAt);
    data.UserNameGiven = true;
}

void FollowRename(Form1Data& data, const std::string& line)
{
    if (!IsUserNameKnown(data))
        return;
    const std::string phrase = data.UserName + kRenameMarker;
    if (StartsWith(line, phrase))
        data.UserName = line.substr(phrase.size());
}

} // namespace

void TrackPlayerName(Form1Data& data, const std::string& line)
{
    TakeNameReply(data, line);
    FollowRename(data, line); // reads UserName again: the reply may just have changed it
}

bool IsReloadLine(const std::string& line)
{
    return line == kReloadLine;
}

} // namespace moxtrel
