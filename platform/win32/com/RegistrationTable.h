#pragma once

#include "platform/win32/ScopedWin.h"

#include <windows.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace moxtrel::win32::com {

// One string value a server writes on registration, under its classes root
// (HKLM or HKCU "Software\Classes"). Texts may hold placeholders such as "{CLSID}",
// replaced from the substitutions when the table is run. A key without a value of its
// own is written with valueName and data both null.
//
// The table's own texts are ASCII; the substitutions are wide and the registry is written
// with the wide calls, so that a module path outside the ANSI code page is kept whole.
struct RegistryEntry {
    const char* key;
    const char* valueName; // null for the key's default value
    const char* data;      // null: the key only
};

using Substitutions = std::vector<std::pair<std::wstring, std::wstring>>;

// Where a server registers: the machine's or the current user's classes.
enum class RegistrationScope { Machine, User };

// Opens (creating when needed) "Software\Classes" of HKLM or HKCU; empty on failure.
ScopedRegKey OpenClassesRoot(RegistrationScope scope);

std::wstring Substitute(const char* text, const Substitutions& substitutions);

// Writes every entry, in order. Stops at the first failure and returns its error.
LONG WriteEntries(HKEY root, const RegistryEntry* entries, std::size_t count, const Substitutions& substitutions);

// Removes what WriteEntries wrote, in reverse order: each value, then each key that is
// left without values and subkeys. Keys holding anything else are kept. Entries already
// gone are skipped; the result is the first other error, or ERROR_SUCCESS.
LONG RemoveEntries(HKEY root, const RegistryEntry* entries, std::size_t count, const Substitutions& substitutions);

// A GUID in the registry's form, "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}".
std::string GuidText(REFGUID guid);
std::wstring WideGuidText(REFGUID guid);

} // namespace moxtrel::win32::com
