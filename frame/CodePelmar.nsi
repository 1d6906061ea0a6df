; Code Pelmar's Windows installer. Installs the game with its Help folder into Program Files,
; adds a Start-menu shortcut with the game's icon, registers the uninstaller with Windows'
; list of installed programs, and takes all of it away again on uninstall.
;
; makensis -DVERSION=1.0.0 -DPUBLISHER=... -DCOPYRIGHT=... -DSTAGE=<folder with CodePelmar.exe and Help>
;          -DICON=<AppIcon.ico> -DOUTFILE=<setup.exe> CodePelmar.nsi

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\CodePelmar"
!define SHORTCUT "$SMPROGRAMS\Code Pelmar.lnk"

Name "Code Pelmar"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Code Pelmar"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "Code Pelmar"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "Code Pelmar Setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${COPYRIGHT}"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Czech"

Section
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File "${STAGE}\CodePelmar.exe"
    SetOutPath "$INSTDIR\Help"
    File "${STAGE}\Help\CodePelmarCzech.txt"
    File "${STAGE}\Help\CodePelmarEnglish.txt"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    CreateShortcut "${SHORTCUT}" "$INSTDIR\CodePelmar.exe" "" "$INSTDIR\CodePelmar.exe" 0

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Code Pelmar"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\CodePelmar.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    Delete "${SHORTCUT}"
    Delete "$INSTDIR\Help\CodePelmarCzech.txt"
    Delete "$INSTDIR\Help\CodePelmarEnglish.txt"
    RMDir "$INSTDIR\Help"
    Delete "$INSTDIR\CodePelmar.exe"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
