/*
 * Exercises the settings store against real files in a temporary directory. Values written by one
 * store are read back through another, which shows that they survive on disk and not just in
 * memory. The rule table is then saved and loaded over the same store, and the default directory
 * is checked against the environment. Reads of anything absent give an empty string, which many of
 * the checks rely on.
 */
#include "platform/posix/FileSettingsStore.h"
#include "responder/RuleTableStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace moxtrel {
namespace {

class FileSettingsStoreTest : public ::testing::Test {
protected:
    FileSettingsStoreTest()
    {
        // mkdtemp writes the generated name over the six X characters, so the pattern must be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/moxtrel-settings-XXXXXX";
        directory = mkdtemp(pattern);
    }
    ~FileSettingsStoreTest() override { std::system(("rm -rf '" + directory + "'").c_str()); }

    std::string directory;
};

TEST_F(FileSettingsStoreTest, ValuesComeBackByteExact)
{
    // Each value could be damaged by a line-based file: blanks at the ends, an equals sign, line
    // breaks, a section header, raw bytes. "\\x41" is a backslash and three characters that must
    // not come back as "A". The explicit length 8 keeps the text after the embedded nul, where a
    // plain literal would stop at "nul".
    const std::vector<std::string> values{"", " ", "  both ends  ", "a=b=c", "back\\slash\\x41", "line\nbreak\r\n",
        "[save]", "\x01\x7F\xE9\xFF", "tab\there", std::string("nul\0byte", 8)};
    {
        // The inner scope ends this store before the second one opens the directory.
        FileSettingsStore store(directory);
        for (std::size_t i = 0; i < values.size(); ++i)
            store.WriteSetting("moxtrel", "save", "k" + std::to_string(i), values[i]);
    }
    FileSettingsStore reopened(directory);
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(reopened.ReadSetting("moxtrel", "save", "k" + std::to_string(i)), values[i]) << i;
}

TEST_F(FileSettingsStoreTest, AbsentApplicationSectionOrKeyReadsEmpty)
{
    FileSettingsStore store(directory);
    EXPECT_EQ(store.ReadSetting("moxtrel", "save", "txt1"), "");
    store.WriteSetting("moxtrel", "save", "txt1", "x");
    EXPECT_EQ(store.ReadSetting("moxtrel", "other", "txt1"), "");
    EXPECT_EQ(store.ReadSetting("moxtrel", "save", "txt2"), "");
    EXPECT_EQ(store.ReadSetting("other", "save", "txt1"), "");
    store.WriteSetting("moxtrel", "save", "txt1", "replaced");
    EXPECT_EQ(store.ReadSetting("moxtrel", "save", "txt1"), "replaced");
}

TEST_F(FileSettingsStoreTest, UnreadableOrMissingDirectoryReadsEmptyAndWritesNothingHalf)
{
    FileSettingsStore missing(directory + "/no/such/place");
    missing.WriteSetting("moxtrel", "save", "txt1", "x"); // nothing reports the failure
    EXPECT_EQ(missing.ReadSetting("moxtrel", "save", "txt1"), "");

    FileSettingsStore store(directory);
    store.WriteSetting("moxtrel", "save", "txt1", "kept");
    // A temporary file left behind by a crash mid-write does not disturb the real one.
    std::ofstream(directory + "/moxtrel.ini.tmp") << "[save]\ntxt1=half";
    EXPECT_EQ(store.ReadSetting("moxtrel", "save", "txt1"), "kept");
}

TEST_F(FileSettingsStoreTest, RuleTableRoundTripsThroughTheFile)
{
    Form1Data data;
    FileSettingsStore store(directory);
    // Loading from the empty store first fills the table, so the save covers a whole table with
    // rule 4 changed. The blanks around the template must survive too.
    LoadRuleTable(store, data);
    data.TemplateOf(4) = " Hi, %n! ";
    data.SwitchOf(4) = "true";
    SaveRuleTable(store, data);

    Form1Data next;
    FileSettingsStore reopened(directory);
    LoadRuleTable(reopened, next);
    EXPECT_EQ(next.templates, data.templates);
    EXPECT_EQ(next.switches, data.switches);
}

TEST(FileSettingsStoreDirectory, FollowsXdgConfigHomeElseHome)
{
    const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
    // Copied into a string because the pointer from getenv may no longer be valid once the
    // variable is changed. The environment belongs to the whole process, so the old value is put
    // back at the end for other tests.
    const std::string saved = savedXdg ? savedXdg : "";
    setenv("XDG_CONFIG_HOME", "/xdg/config", 1);
    EXPECT_EQ(FileSettingsStore::DefaultDirectory(), "/xdg/config");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(FileSettingsStore::DefaultDirectory(), std::string(std::getenv("HOME")) + "/.config");
    if (savedXdg)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}

} // namespace
} // namespace moxtrel
