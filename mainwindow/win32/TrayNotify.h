#pragma once

#include "mainwindow/TrayIcon.h"

#include <windows.h>
#include <shellapi.h>

#include <cstddef>

namespace moxtrel::win32 {

// The ANSI notification record in its first form, as this build's platform lays it out:
// the fields up to the tip and a 64-character tip (later forms have a longer tip and more
// fields after it). 88 bytes in a 32-bit program, 104 in a 64-bit one (8-byte handles,
// each aligned to 8).
constexpr std::size_t kNotifyRecordSize = offsetof(NOTIFYICONDATAA, szTip) + kTrayTipSize;
static_assert(sizeof(void*) != 4 || kNotifyRecordSize == kTrayIconRecordSize, "the 32-bit record is the 88-byte one");
static_assert(sizeof(void*) != 8 || kNotifyRecordSize == 104, "the 64-bit first-form record");

// The controller's record in the platform's layout. A filled record says 88 bytes, the
// 32-bit size; it is given the size of this build's layout. The all-zero record of a
// window never sent to the notification area stays all zero.
NOTIFYICONDATAA ToNotifyIconData(const TrayIcon& icon);

// Shell_NotifyIconA with the record. When MOXTREL_TRAY_LOG names a file, each call and
// the shell's answer are appended to it as one line, so that tests can see what the
// shell was asked where no notification area can be looked at; the program itself acts
// on no answer.
void NotifyTrayIcon(TrayCommand command, const TrayIcon& icon);

} // namespace moxtrel::win32
