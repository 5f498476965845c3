/*
 * Keeps settings in one text file per application, with no copy in memory between calls. A read
 * loads and parses the whole file; a write does the same, changes one value, formats everything
 * again and renames a finished temporary file over the old one. Escape and Unescape are inverses,
 * and Parse relies on Format having escaped the characters that give a line its structure.
 */
#include "platform/posix/FileSettingsStore.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace moxtrel {

namespace {

// Takes an unsigned char so that bytes from 0x80 up are not seen as negative and caught by the
// control-character test; they are written as they are.
bool NeedsEscape(unsigned char c, const char* alsoEscaped)
{
    if (c < 0x20 || c == 0x7F || c == '\\')
        return true;
    for (const char* e = alsoEscaped; *e; ++e) {
        if (c == static_cast<unsigned char>(*e))
            return true;
    }
    return false;
}

// A backslash is doubled and other escaped bytes become \x with two hex digits: with "=[" as
// alsoEscaped, the key a=b becomes a\x3Db, and a newline becomes \x0A.
std::string Escape(const std::string& text, const char* alsoEscaped)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (!NeedsEscape(c, alsoEscaped)) {
            out += ch;
        } else if (c == '\\') {
            out += "\\\\";
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// A broken escape is kept as it stands rather than losing the rest of the value.
std::string Unescape(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The doubled backslash is tested first and consumed as a pair, so the text \\x41 comes
        // back as the four characters \x41 and not as a backslash followed by A.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\\') {
            out += '\\';
            ++i;
        } else if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x' && HexDigit(text[i + 2]) >= 0 &&
                   HexDigit(text[i + 3]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 2]) * 16 + HexDigit(text[i + 3]));
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool ReadWholeFile(const std::string& path, std::string& contents)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    // For an empty file the insertion sets the fail bit of buffer, but str() still gives empty
    // text and the result is true.
    std::ostringstream buffer;
    buffer << in.rdbuf();
    contents = buffer.str();
    return true;
}

// write may take only part of the data, so the loop goes on from done. An interrupted call is
// repeated; a result of 0 counts as failure, which keeps the loop from spinning without progress.
bool WriteAll(int fd, const std::string& data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t written = ::write(fd, data.data() + done, data.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

FileSettingsStore::FileSettingsStore(std::string directory)
    : directory_(std::move(directory))
{
}

std::string FileSettingsStore::DefaultDirectory()
{
    // An empty variable counts as unset. Without HOME either, the result is ./.config, relative to
    // the current directory.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return config;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.config";
}

// Escaping the slash keeps the file directly inside directory_: the application a/b is stored as
// a\x2Fb.ini.
std::string FileSettingsStore::PathOf(const std::string& application) const
{
    return directory_ + "/" + Escape(application, "/") + ".ini";
}

FileSettingsStore::Sections FileSettingsStore::Parse(const std::string& contents)
{
    Sections sections;
    std::map<std::string, std::string>* current = nullptr;
    std::istringstream lines(contents);
    for (std::string line; std::getline(lines, line);) {
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            // Entries are unescaped only after the line has been split, so an escaped bracket or
            // equals sign cannot be taken for structure. Lines before the first header, or without
            // an equals sign, are ignored and so disappear at the next write.
            current = &sections[Unescape(line.substr(1, line.size() - 2))];
        } else if (const std::size_t equals = line.find('='); current && equals != std::string::npos) {
            (*current)[Unescape(line.substr(0, equals))] = Unescape(line.substr(equals + 1));
        }
    }
    return sections;
}

std::string FileSettingsStore::Format(const Sections& sections)
{
    std::string out;
    for (const auto& [section, values] : sections) {
        out += "[" + Escape(section, "[]") + "]\n";
        // A key's opening bracket is escaped because key [a with value b] would otherwise give the
        // line [a=b], which Parse takes for a header. Values may keep their equals signs, since
        // Parse splits at the first one.
        for (const auto& [key, value] : values)
            out += Escape(key, "=[") + "=" + Escape(value, "") + "\n";
    }
    return out;
}

std::string FileSettingsStore::ReadSetting(
    const std::string& application, const std::string& section, const std::string& key)
{
    std::string contents;
    if (!ReadWholeFile(PathOf(application), contents))
        return {};
    const Sections sections = Parse(contents);
    const auto inSection = sections.find(section);
    if (inSection == sections.end())
        return {};
    const auto value = inSection->second.find(key);
    return value == inSection->second.end() ? std::string() : value->second;
}

void FileSettingsStore::WriteSetting(
    const std::string& application, const std::string& section, const std::string& key, const std::string& value)
{
    const std::string path = PathOf(application);
    std::string contents;
    ReadWholeFile(path, contents); // a missing file starts empty
    Sections sections = Parse(contents);
    sections[section][key] = value;

    // Nothing reports a failed write; the old file then stays as it was.
    ::mkdir(directory_.c_str(), 0700);
    // The temporary file sits in the same directory as the target, so the rename stays within one
    // file system and replaces the old file in one step.
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return;
    // The data is flushed to disk before the rename, so the final name is not given to contents
    // that are still unwritten.
    const bool written = WriteAll(fd, Format(sections)) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0)
        std::remove(temporary.c_str());
}

} // namespace moxtrel
