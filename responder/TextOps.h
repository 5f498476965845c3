#pragma once

#include <string>

// The text tests and edits the rules are made of. All are exact, case included, unless
// the name says otherwise.
namespace moxtrel::text {

// Removes every non-overlapping occurrence, scanning left to right; text that the
// removals join is not looked at again.
std::string RemoveAll(const std::string& text, const std::string& part);
// Replaces every occurrence, left to right; text put in is not searched again.
std::string ReplaceAll(const std::string& text, const std::string& part, const std::string& replacement);
bool StartsWith(const std::string& text, const std::string& start);
// A to Z lowered; every other byte kept, so the line and a name are treated alike.
std::string ToLower(const std::string& text);

} // namespace moxtrel::text
