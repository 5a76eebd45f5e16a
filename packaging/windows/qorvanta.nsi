; SPDX-License-Identifier: MIT
; The per-user installer of Qorvanta for Windows (makensis, from
; cmake/WindowsPackage.cmake, which defines VERSION, SOURCE, OUTFILE, ICON and
; INSTALLED_FILES). It installs for the current user alone, without
; administrator rights, into %LOCALAPPDATA%\Programs\Qorvanta, with a Start
; menu entry and an uninstaller; /S installs silently. The uninstaller removes
; the files it installed, by name, and keeps the user's releases, release
; history and settings unless the user asks it to remove them too.
; A 64-bit installer, as the programs are: it runs where they run (wine64 too).
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel user

Name "Qorvanta ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\Qorvanta"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Qorvanta"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Qorvanta"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File /r "${SOURCE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Qorvanta.lnk" "$INSTDIR\qorvanta.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Qorvanta"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\qorvanta.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  !include "${INSTALLED_FILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR\Files\DBI"
  RMDir "$INSTDIR\Files"
  RMDir "$INSTDIR\platforms"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Qorvanta.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; Silent uninstalls keep them too.
  MessageBox MB_YESNO|MB_DEFBUTTON2 "Also remove your installed releases, the release history, your recent and favourite drugs and your settings?" /SD IDNO IDNO keep
    RMDir /r "$LOCALAPPDATA\Qorvanta"
    RMDir /r "$APPDATA\Qorvanta"
  keep:
SectionEnd
