#include "responder/NameTracking.h"

#include "responder/ShownText.h"
#include "responder/TextOps.h"

namespace moxtrel {

namespace {

constexpr char kNameReplyMarker[] = "\"name\" is:\"";
constexpr char kDefaultMarker[] = " default:\"";
constexpr char kRenameMarker[] = " renamed to ";

} // namespace

void TrackPlayerName(Form1Data& data, const std::string& line)
{
    if (!text::StartsWith(line, kNameReplyMarker))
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

bool IsOwnRename(const Form1Data& data, const std::string& line)
{
    return IsUserNameKnown(data) && text::StartsWith(line, WithoutColourCodes(data.UserName) + kRenameMarker);
}

bool IsMapLoadLine(const std::string& line)
{
    return line == kMapLoadLine;
}

} // namespace moxtrel
