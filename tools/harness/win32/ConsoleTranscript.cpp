/*
 * Turns the console's transcript into entries and filters them by kind. Reading goes from file to
 * content to one entry per line, and the filters keep the entries' order. A file that cannot be
 * read gives no entries.
 */
#include "tools/harness/win32/ConsoleTranscript.h"

#include "tools/harness/win32/HostPaths.h"

#include <sstream>

namespace moxtrel::testsupport {

namespace {

TranscriptEntry ParseEntry(const std::string& line)
{
    TranscriptEntry entry;
    const std::size_t first = line.find('\t');
    const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
    // The digits must run right up to the first tab: "12a" before it stops the search at 2, not 3,
    // and the line is kept raw.
    if (first == std::string::npos || second == std::string::npos || first == 0 ||
        line.find_first_not_of("0123456789") != first) {
        entry.text = line;
        return entry;
    }
    entry.milliseconds = std::stoll(line.substr(0, first));
    // For "120\ttook\tbow" the tabs are at 3 and 8, so the kind is the 4 characters from 4,
    // "took". Further tabs stay in the text.
    entry.kind = line.substr(first + 1, second - first - 1);
    entry.text = line.substr(second + 1);
    return entry;
}

} // namespace

std::vector<TranscriptEntry> ParseTranscript(const std::string& content)
{
    std::vector<TranscriptEntry> entries;
    std::istringstream in(content);
    for (std::string line; std::getline(in, line);)
        entries.push_back(ParseEntry(line));
    return entries;
}

std::vector<TranscriptEntry> ReadTranscript(const std::string& path)
{
    return ParseTranscript(ReadWholeFile(path));
}

std::vector<std::string> TextsOfKind(const std::vector<TranscriptEntry>& entries, const std::string& kind)
{
    std::vector<std::string> texts;
    for (const TranscriptEntry& entry : entries) {
        if (entry.kind == kind)
            texts.push_back(entry.text);
    }
    return texts;
}

std::vector<std::string> ServerTook(const std::vector<TranscriptEntry>& entries)
{
    return TextsOfKind(entries, "took");
}

std::vector<std::string> ServerIgnored(const std::vector<TranscriptEntry>& entries)
{
    return TextsOfKind(entries, "ignored");
}

std::vector<std::string> TypedLines(const std::vector<TranscriptEntry>& entries)
{
    std::vector<std::string> typed;
    for (const std::string& print : TextsOfKind(entries, "print")) {
        // "]bow" gives "bow", and a lone "]" gives an empty line; other prints are not typed
        // input.
        if (!print.empty() && print.front() == ']')
            typed.push_back(print.substr(1));
    }
    return typed;
}

} // namespace moxtrel::testsupport
