#include "responder/RuleTableStore.h"

#include <utility>
#include <vector>

namespace moxtrel {

namespace {

struct StoredField {
    const char* key;
    std::string* field;
    const char* defaultValue;
};

// The fourteen stored fields in their order: the switches "enabled1".."enabled7", then
// the templates "txt1".."txt7".
std::vector<StoredField> StoredFields(Form1Data& data)
{
    std::vector<StoredField> fields;
    for (const RuleRow& row : kRuleTable)
        fields.push_back({row.switchKey, &data.SwitchOf(row.number), row.defaultSwitch});
    for (const RuleRow& row : kRuleTable)
        fields.push_back({row.templateKey, &data.TemplateOf(row.number), row.defaultTemplate});
    return fields;
}

} // namespace

void LoadRuleTable(SettingsStore& store, Form1Data& data)
{
    const std::vector<StoredField> fields = StoredFields(data);
    for (const StoredField& stored : fields)
        *stored.field = store.ReadSetting(kSettingsApplication, kSettingsSection, stored.key);
    // Only length zero counts as empty: a blank or an unknown switch text stays.
    for (const StoredField& stored : fields) {
        if (stored.field->empty())
            *stored.field = stored.defaultValue;
    }
}

void SaveRuleTable(SettingsStore& store, Form1Data& data)
{
    for (const StoredField& stored : StoredFields(data))
        store.WriteSetting(kSettingsApplication, kSettingsSection, stored.key, *stored.field);
}

} // namespace moxtrel
