#pragma once

#include "platform/win32/com/RegistrationTable.h"

namespace moxtrel::scopewell {

// Writes (or removes) the ChatScan class, its ProgID and the type library, for the
// machine or for the current user only.
HRESULT RegisterScopewell(win32::com::RegistrationScope scope);
HRESULT UnregisterScopewell(win32::com::RegistrationScope scope);

} // namespace moxtrel::scopewell
