#include "responder/NameTracking.h"

#include "responder/TextOps.h"

namespace moxtrel {

namespace {

constexpr char kNameReplyMarker[] = "\"name\" is:\"";
constexpr char kDefaultMarker[] = " default:\"";
constexpr char kRenameMarker[] = " renamed to ";

void TakeNameReply(Form1Data& data, const std::string& line)
{
    if (!text::Contains(line, kNameReplyMarker))
        return;
    // The name ends one character before the default marker (its closing quote). A reply
    // without the marker, or with it first, has no name to take.
    const std::size_t marker = line.find(kDefaultMarker);
    if (marker == std::string::npos || marker == 0)
        return;
    data.UserName = text::RemoveAll(line.substr(0, marker - 1), kNameReplyMarker);
}

void FollowRename(Form1Data& data, const std::string& line)
{
    const std::string phrase = data.UserName + kRenameMarker;
    if (text::Contains(line, phrase))
        data.UserName = text::RemoveAll(line, phrase);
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
