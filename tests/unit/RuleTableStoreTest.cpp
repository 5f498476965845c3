/*
 * Checks how the fourteen rule settings are loaded and saved, using a settings store in memory
 * that journals each access. A load is judged by the journal, for the keys and their order, and by
 * the values left in the form data. The save test loads first, edits three fields, saves, then
 * loads the same store into a second form data, as a restart would.
 */
#include "platform/MemorySettingsStore.h"
#include "responder/RuleTableStore.h"

#include <gtest/gtest.h>

namespace moxtrel {
namespace {

// Switches come first, then templates, so rule n has its switch at index n - 1 and its template at
// index n + 6: txt6 stands at 12.
const std::vector<std::string> kKeyOrder{"enabled1", "enabled2", "enabled3", "enabled4", "enabled5", "enabled6",
    "enabled7", "txt1", "txt2", "txt3", "txt4", "txt5", "txt6", "txt7"};

TEST(LoadRuleTable, EmptyStoreGivesEveryDefaultAfterFourteenReadsInOrder)
{
    MemorySettingsStore store;
    Form1Data data;
    LoadRuleTable(store, data);

    // ASSERT, not EXPECT: the loop below indexes the journal by key and must not run past its end.
    ASSERT_EQ(store.Accesses().size(), 14u);
    for (std::size_t i = 0; i < kKeyOrder.size(); ++i) {
        const auto& access = store.Accesses()[i];
        EXPECT_FALSE(access.write);
        EXPECT_EQ(access.application, "moxtrel");
        EXPECT_EQ(access.section, "save");
        EXPECT_EQ(access.key, kKeyOrder[i]);
    }
    for (const RuleRow& row : kRuleTable) {
        EXPECT_EQ(data.SwitchOf(row.number), row.defaultSwitch);
        EXPECT_EQ(data.TemplateOf(row.number), row.defaultTemplate);
    }
}

TEST(LoadRuleTable, OnlyLengthZeroIsEmpty)
{
    MemorySettingsStore store;
    store.WriteSetting("moxtrel", "save", "enabled2", "True");
    store.WriteSetting("moxtrel", "save", "enabled3", "yes");
    store.WriteSetting("moxtrel", "save", "enabled4", "true");
    store.WriteSetting("moxtrel", "save", "txt1", " ");
    store.WriteSetting("moxtrel", "save", "txt2", "  Good fight  ");
    store.WriteSetting("moxtrel", "save", "txt3", "");
    Form1Data data;
    LoadRuleTable(store, data);

    EXPECT_EQ(data.SwitchOf(1), "true");
    EXPECT_EQ(data.SwitchOf(2), "True");
    EXPECT_EQ(data.SwitchOf(3), "yes");
    EXPECT_EQ(data.SwitchOf(4), "true");
    EXPECT_EQ(data.TemplateOf(1), " ");
    EXPECT_EQ(data.TemplateOf(2), "  Good fight  ");
    EXPECT_EQ(data.TemplateOf(3), "Nice job, %n!"); // a cleared template does not survive a restart
}

TEST(SaveRuleTable, WritesAllFourteenFieldsOnceInOrderAsTheyStand)
{
    MemorySettingsStore store;
    Form1Data data;
    LoadRuleTable(store, data);
    data.SwitchOf(5) = "true";
    data.TemplateOf(6) = "";
    data.TemplateOf(7) = " trailing ";
    // Drops the fourteen reads of the load, so that index 0 is the save's first write.
    store.ClearAccesses();
    SaveRuleTable(store, data);

    ASSERT_EQ(store.Accesses().size(), 14u);
    for (std::size_t i = 0; i < kKeyOrder.size(); ++i) {
        EXPECT_TRUE(store.Accesses()[i].write);
        EXPECT_EQ(store.Accesses()[i].key, kKeyOrder[i]);
    }
    EXPECT_EQ(store.Accesses()[4].value, "true");
    EXPECT_EQ(store.Accesses()[12].value, "");
    EXPECT_EQ(store.Accesses()[13].value, " trailing ");

    Form1Data next;
    LoadRuleTable(store, next);
    EXPECT_EQ(next.SwitchOf(5), "true");
    // The empty template was written as it stood, but a load takes length zero for a missing value
    // and gives the default.
    EXPECT_EQ(next.TemplateOf(6), "Good Game!");
    EXPECT_EQ(next.TemplateOf(7), " trailing ");
}

} // namespace
} // namespace moxtrel
