#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The game console's facts about text, for every part that compares a text with what the
// console shows: how a print loses its colour codes, how the output pane ends its lines,
// and what the console echoes of a typed line.
namespace moxtrel {

// A colour code is this character and a digit from 0 to 7; "^8" and "^9" are shown as
// they are.
constexpr char kColourEscape = '^';

// The output pane ends each line with these two characters.
constexpr std::string_view kPaneLineBreak = "\r\n";

// The game reads at most this many characters of its input line, and echoes what it read.
constexpr std::size_t kInputLineChars = 1023;

// What the console prints in front of the echo of a typed line.
constexpr char kEchoPrefix = ']';

// The number of a console line in the order the console printed it, from 1: what tells two
// lines of the same text apart, and the line of one scanner's event from another's.
using LineNumber = std::uint64_t;

// The text without its colour codes.
std::string WithoutColourCodes(const std::string& text);

// True when the text shows nothing: empty, or only blanks and colour codes.
bool ShowsNothing(const std::string& text);

// The line the console prints for a typed line: the prefix and what it read of the
// line, without its colour codes.
std::string EchoOf(const std::string& typedLine);

// Whether a console line is the echo of a typed line.
bool IsEcho(const std::string& line);

} // namespace moxtrel
