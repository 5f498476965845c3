; The per-user installer of Moxtrel, built by scripts/package with
;   makensis -DSTAGE=<folder of the files> -DOUTFILE=<installer> -DVERSION_FILE=<Version.nsh>
; It needs no administrator: everything goes into the user's own folders and HKCU.
Unicode true
!include "${VERSION_FILE}"
!include LogicLib.nsh
!include FileFunc.nsh
!include WinMessages.nsh
!include MUI2.nsh

!define PRODUCT "Moxtrel"
!define PUBLISHER "Qyx"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Moxtrel"
!define SETTINGS_KEY "Software\moxtrel"
; Moxtrel's window, which an upgrade or a removal closes first.
!define WINDOW_CLASS "MoxtrelForm1"
!define SCOPEWELL_CLSID "{07b85235-3515-4351-9bed-ddf994a54f87}"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
ManifestDPIAware true
SetCompressor /SOLID lzma
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) ${PUBLISHER}"

; The last page offers to start the installed program, ticked.
!define MUI_FINISHPAGE_RUN "$INSTDIR\Moxtrel.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Run ${PRODUCT}"
!define MUI_UNCONFIRMPAGE_TEXT_TOP "${PRODUCT} will be removed from the folder below. Your switches and \
    messages stay in HKEY_CURRENT_USER\${SETTINGS_KEY} for a later install."
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Whether a Moxtrel was running and closed, so that a silent upgrade starts it again.
Var closedMoxtrel

; The window of a Moxtrel started from the install folder, in $0, or 0. A copy running
; from any other folder (an unpacked zip) is not this install's and is left alone. The
; program's path is asked of its process; a process that does not tell is not taken.
!macro FIND_INSTALLED_MOXTREL prefix
Function ${prefix}FindInstalledMoxtrel
    StrCpy $0 0
    next:
        FindWindow $0 "${WINDOW_CLASS}" "${WINDOW_CAPTION}" "" $0
        ${If} $0 = 0
            Return
        ${EndIf}
        System::Call 'user32::GetWindowThreadProcessId(p r0, *i .r3)'
        ; PROCESS_QUERY_LIMITED_INFORMATION
        System::Call 'kernel32::OpenProcess(i 0x1000, i 0, i r3) p .r4'
        StrCpy $5 ""
        ${If} $4 P<> 0
            System::Call 'kernel32::QueryFullProcessImageNameW(p r4, i 0, w .r5, *i ${NSIS_MAX_STRLEN})'
            System::Call 'kernel32::CloseHandle(p r4)'
        ${EndIf}
        ; Compared without regard to case, as the file system does.
        ${If} $5 == "$INSTDIR\Moxtrel.exe"
            Return
        ${EndIf}
        Goto next
FunctionEnd
!macroend
!insertmacro FIND_INSTALLED_MOXTREL ""
!insertmacro FIND_INSTALLED_MOXTREL "un."

; Closes the running Moxtrel of the install folder with WM_CLOSE, which runs its own close
; order (the settings are saved), and waits until its program file can be written. When
; it does not go within ten seconds, the user is asked to close it; a silent run gives up.
!macro CLOSE_RUNNING_MOXTREL prefix
Function ${prefix}CloseRunningMoxtrel
    StrCpy $1 0
    closing:
        Call ${prefix}FindInstalledMoxtrel
        ${If} $0 <> 0
            SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=5000
            StrCpy $closedMoxtrel 1
        ${ElseIfNot} ${FileExists} "$INSTDIR\Moxtrel.exe"
            Return
        ${Else}
            ClearErrors
            FileOpen $2 "$INSTDIR\Moxtrel.exe" a
            ${IfNot} ${Errors}
                FileClose $2
                Return
            ${EndIf}
        ${EndIf}
        Sleep 100
        IntOp $1 $1 + 1
        ${If} $1 >= 100
            MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${PRODUCT} is still running. Close it, then choose Retry." \
                /SD IDCANCEL IDRETRY retry
            Abort "${PRODUCT} is still running."
        retry:
            StrCpy $1 0
        ${EndIf}
        Goto closing
FunctionEnd
!macroend
!insertmacro CLOSE_RUNNING_MOXTREL ""
!insertmacro CLOSE_RUNNING_MOXTREL "un."

Section "${PRODUCT}"
    SetShellVarContext current
    Call CloseRunningMoxtrel
    SetOutPath "$INSTDIR"
    File "${STAGE}/Moxtrel.exe"
    File "${STAGE}/Scopewell.dll"
    File "${STAGE}/ReadMe.txt"
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\Moxtrel.exe" "" "$INSTDIR\Moxtrel.exe" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Moxtrel.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1

    ; A silent upgrade gives the player back the Moxtrel it closed; with pages, the
    ; finish page offers it.
    ${If} ${Silent}
    ${AndIf} $closedMoxtrel == 1
        Exec '"$INSTDIR\Moxtrel.exe"'
    ${EndIf}
SectionEnd

; A per-user registration of the installed Scopewell.dll would point into the folder
; that is about to go.
Function un.UnregisterScopewell
    ReadRegStr $0 HKCU "Software\Classes\CLSID\${SCOPEWELL_CLSID}\InprocServer32" ""
    ${If} $0 == "$INSTDIR\Scopewell.dll"
        ExecWait '"$SYSDIR\regsvr32.exe" /s /u /n /i:user "$INSTDIR\Scopewell.dll"'
    ${EndIf}
FunctionEnd

Section "Uninstall"
    SetShellVarContext current
    Call un.CloseRunningMoxtrel
    Call un.UnregisterScopewell
    Delete "$INSTDIR\Moxtrel.exe"
    Delete "$INSTDIR\Scopewell.dll"
    Delete "$INSTDIR\ReadMe.txt"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DetailPrint "Your settings stay in HKEY_CURRENT_USER\${SETTINGS_KEY}."
SectionEnd
