#pragma once

// The stand-in console's transcript, read back: "<ms>\t<kind>\t<text>" lines, kinds
// "print", "command", "took" and "ignored" (and "missed" for a script's await whose
// deadline passed), times from one monotonic clock.

#include <string>
#include <vector>

namespace moxtrel::testsupport {

struct TranscriptEntry {
    long long milliseconds = -1;
    std::string kind;
    std::string text;
};

// Lines that do not have the form come back with milliseconds -1 and the raw line as text,
// so that a test sees them rather than losing them.
std::vector<TranscriptEntry> ParseTranscript(const std::string& content);
std::vector<TranscriptEntry> ReadTranscript(const std::string& path);

// The texts of one kind, in order.
std::vector<std::string> TextsOfKind(const std::vector<TranscriptEntry>& entries, const std::string& kind);

// What the server took, and what its flood guard ignored, each in order, as the commands
// went to the server: a typed or answered command as executed ("say Hi, Bob!", "bow"), a
// rename as "userinfo \name\<name>", the chat box's say as `say "<text>"`. The bare
// `name` query never leaves the client and is in neither.
std::vector<std::string> ServerTook(const std::vector<TranscriptEntry>& entries);
std::vector<std::string> ServerIgnored(const std::vector<TranscriptEntry>& entries);

// What was typed into the input line and entered, from the console's echo of each Enter:
// the print "]" followed by the line (up to the 1,023 characters the console reads).
std::vector<std::string> TypedLines(const std::vector<TranscriptEntry>& entries);

} // namespace moxtrel::testsupport
