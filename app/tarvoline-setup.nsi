; The Windows installer: tarvoline.exe in Program Files, a Start-menu entry and an uninstaller.
; The uninstaller takes away what the installer put there and nothing else: the user's settings
; (in %APPDATA%\Tarvoline for an installed copy) stay.
; makensis -DVERSION=x.y.z -DPROGRAM=path\to\tarvoline.exe -DOUTPUT=setup.exe tarvoline-setup.nsi
; A 64-bit installer for the 64-bit program: its folder and registry keys are the 64-bit ones.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

Name "Tarvoline ${VERSION}"
OutFile "${OUTPUT}"
InstallDir "$PROGRAMFILES64\Tarvoline"
InstallDirRegKey HKLM "Software\Tarvoline" "InstallDir"
ShowInstDetails show
ShowUninstDetails show

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvoline"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Tarvoline"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Tarvoline Setup"
VIAddVersionKey "LegalCopyright" ""

LoadLanguageFile "${NSISDIR}\Contrib\Language files\Japanese.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\English.nlf"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; The Start-menu entry is for every user of the machine.
Function .onInit
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetShellVarContext all
FunctionEnd

Section "Tarvoline"
    SetOutPath "$INSTDIR"
    File "/oname=tarvoline.exe" "${PROGRAM}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Tarvoline.lnk" "$INSTDIR\tarvoline.exe"

    WriteRegStr HKLM "Software\Tarvoline" "InstallDir" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Tarvoline"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tarvoline.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\Tarvoline.lnk"
    Delete "$INSTDIR\tarvoline.exe"
    Delete "$INSTDIR\uninstall.exe"
    ; Not recursive: a file the user left in the folder keeps it.
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    DeleteRegKey HKLM "Software\Tarvoline"
SectionEnd
