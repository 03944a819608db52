; The Windows installer: tarvoline.exe (and tarvoline.com when the build has it), LICENSE.txt,
; README.txt, a Start-menu entry, the Explorer entries, the folder on PATH and an uninstaller.
;
; For the current user by default: no elevation, %LOCALAPPDATA%\Programs\Tarvoline, HKCU and
; the user's Start menu. For all users (Program Files, HKLM, the common Start menu) when started
; as administrator or with /AllUsers; /CurrentUser asks for the per-user install even then.
; The uninstaller takes away what the installer put there and nothing else: the user's settings
; (in %APPDATA%\Tarvoline for an installed copy) stay.
;
; makensis -DVERSION=x.y.z -DPROGRAM=path\to\tarvoline.exe -DOUTPUT=setup.exe
;          -DFILES=folder [-DCONSOLE=path\to\tarvoline.com] -DURL=https://...
;          -DTEXTS=texts.nsh tarvoline-setup.nsi
; (scripts/package-windows.sh takes the URL from the software-centre entry, its one place, and
; makes TEXTS from the catalogues with cmake/InstallerTexts.cmake).
; FILES holds LICENSE.txt, README.txt and installed-copy.txt, the marker that makes the copy an
; installed one (its settings then live in %APPDATA%\Tarvoline whatever its folder allows).
; A 64-bit installer for the 64-bit program: its folder and registry keys are the 64-bit ones.
Target amd64-unicode
SetCompressor /SOLID lzma

!define MULTIUSER_EXECUTIONLEVEL Standard
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "Tarvoline"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "Software\Tarvoline"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallDir"
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE \
    "すべてのユーザーにインストールするには、インストーラーを管理者として実行してください。"
!include MultiUser.nsh
!include LogicLib.nsh

Name "Tarvoline ${VERSION}"
OutFile "${OUTPUT}"
ShowInstDetails show
ShowUninstDetails show

!define PRODUCT_KEY "Software\Tarvoline"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvoline"
; The Explorer entries: the folder's background (the folder shown) and a folder itself.
!define BACKGROUND_VERB "Software\Classes\Directory\Background\shell\Tarvoline.CreateHere"
!define FOLDER_VERB "Software\Classes\Directory\shell\Tarvoline.Create"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Tarvoline"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Tarvoline Setup"
VIAddVersionKey "CompanyName" "The Tarvoline developers"
VIAddVersionKey "LegalCopyright" "Copyright (c) The Tarvoline developers, MIT License"

; The languages of the catalogues, Japanese first, and the Explorer entries' names in each. NSIS
; speaks the user's display language when it has it, else the first: the entries are named in
; the language of the install, Japanese unless the user's Windows speaks another catalogue's.
!include "${TEXTS}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
    !insertmacro MULTIUSER_INIT
    ; Started as administrator without /CurrentUser: for every user of the machine.
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/CurrentUser" $1
    ${If} ${Errors}
    ${AndIf} $MultiUser.Privileges == "Admin"
        Call MultiUser.InstallMode.AllUsers
    ${EndIf}
FunctionEnd

; The uninstaller's scope is the one it was installed in: an all-users copy is the one that
; HKLM names. Started from the list of programs without elevation, it asks for it.
Function un.onInit
    !insertmacro MULTIUSER_UNINIT
    SetRegView 64
    ReadRegStr $0 HKLM "${PRODUCT_KEY}" "InstallDir"
    ${If} $0 == $INSTDIR
        ${If} $MultiUser.Privileges != "Admin"
        ${AndIf} $MultiUser.Privileges != "Power"
            ; Its own command line ends in _?=, which would keep the new one in place.
            StrCpy $1 ""
            ${If} ${Silent}
                StrCpy $1 "/S"
            ${EndIf}
            ExecShellWait "runas" "$INSTDIR\uninstall.exe" "$1"
            Quit
        ${EndIf}
        Call un.MultiUser.InstallMode.AllUsers
    ${EndIf}
FunctionEnd

; Puts the install folder on the scope's PATH (HKCU or HKLM), or takes exactly that entry off
; again, so that "tarvoline" in a new console finds tarvoline.com. The program does it: a string
; here holds 1024 characters, and a longer PATH read into one would be written back cut short.
; A failure leaves the rest of the install in place and is said in the details and the exit code.
!macro SearchPathStep STEP FAILED
    ${If} $MultiUser.InstallMode == "AllUsers"
        nsExec::ExecToLog '"$INSTDIR\tarvoline.com" ${STEP} --all-users'
    ${Else}
        nsExec::ExecToLog '"$INSTDIR\tarvoline.com" ${STEP}'
    ${EndIf}
    Pop $0
    ${If} $0 != 0
        DetailPrint "${FAILED}"
        SetErrorLevel 2
    ${EndIf}
!macroend

Section "Tarvoline"
    SetRegView 64
    SetOutPath "$INSTDIR"
    File "/oname=tarvoline.exe" "${PROGRAM}"
    !ifdef CONSOLE
        File "/oname=tarvoline.com" "${CONSOLE}"
    !endif
    File "${FILES}\LICENSE.txt"
    File "${FILES}\README.txt"
    File "${FILES}\installed-copy.txt"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Tarvoline.lnk" "$INSTDIR\tarvoline.exe"
    !ifdef CONSOLE
        !insertmacro SearchPathStep "--installer-add-to-path" \
            "$INSTDIR を PATH に追加できませんでした。"
    !endif

    ; SHCTX is HKLM for all users, HKCU for the current user.
    WriteRegStr SHCTX "${PRODUCT_KEY}" "InstallDir" "$INSTDIR"

    WriteRegStr SHCTX "${BACKGROUND_VERB}" "" "$(VerbBackground)"
    WriteRegStr SHCTX "${BACKGROUND_VERB}" "MUIVerb" "$(VerbBackground)"
    WriteRegStr SHCTX "${BACKGROUND_VERB}" "Icon" '"$INSTDIR\tarvoline.exe",0'
    WriteRegStr SHCTX "${BACKGROUND_VERB}\command" "" '"$INSTDIR\tarvoline.exe" create "%V"'
    WriteRegStr SHCTX "${FOLDER_VERB}" "" "$(VerbFolder)"
    WriteRegStr SHCTX "${FOLDER_VERB}" "MUIVerb" "$(VerbFolder)"
    WriteRegStr SHCTX "${FOLDER_VERB}" "Icon" '"$INSTDIR\tarvoline.exe",0'
    WriteRegStr SHCTX "${FOLDER_VERB}\command" "" '"$INSTDIR\tarvoline.exe" create "%1"'

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Tarvoline"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tarvoline.exe"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "The Tarvoline developers"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "${URL}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" "$0"
    ; Explorer shows the new entries without a new login.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
    SetRegView 64
    !ifdef CONSOLE
        ; Before its files go: the step is tarvoline.com's.
        !insertmacro SearchPathStep "--installer-remove-from-path" \
            "$INSTDIR を PATH から外せませんでした。"
    !endif
    Delete "$SMPROGRAMS\Tarvoline.lnk"
    Delete "$INSTDIR\tarvoline.exe"
    Delete "$INSTDIR\tarvoline.com"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\installed-copy.txt"
    Delete "$INSTDIR\uninstall.exe"
    ; Not recursive: a file the user left in the folder keeps it.
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${BACKGROUND_VERB}"
    DeleteRegKey SHCTX "${FOLDER_VERB}"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    DeleteRegValue SHCTX "${PRODUCT_KEY}" "InstallDir"
    DeleteRegKey /ifempty SHCTX "${PRODUCT_KEY}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
