# SPDX-License-Identifier: MIT
# Fails when a program (qorvanta*.exe) or DLL in FOLDER imports a DLL that is
# neither in FOLDER (the deployed ones) nor part of Windows itself.
#   cmake -DOBJDUMP=x86_64-w64-mingw32-objdump -DFOLDER=bin -P CheckImports.cmake

cmake_minimum_required(VERSION 3.25)

# The DLLs every Windows has, in lower case, as the programs and Qt import them.
set(windows_dlls
    advapi32.dll authz.dll comctl32.dll comdlg32.dll d3d11.dll d3d9.dll dwmapi.dll dwrite.dll dxgi.dll gdi32.dll
    imm32.dll kernel32.dll msvcrt.dll mpr.dll netapi32.dll ole32.dll oleaut32.dll setupapi.dll shcore.dll shell32.dll
    shlwapi.dll user32.dll userenv.dll uxtheme.dll version.dll winmm.dll winspool.drv ws2_32.dll wtsapi32.dll)

file(GLOB programs ${FOLDER}/qorvanta*.exe)
file(GLOB_RECURSE binaries ${FOLDER}/*.dll)
list(APPEND binaries ${programs})
set(deployed)
foreach(binary ${binaries})
  get_filename_component(name ${binary} NAME)
  string(TOLOWER ${name} name)
  list(APPEND deployed ${name})
endforeach()

set(missing)
foreach(binary ${binaries})
  execute_process(COMMAND ${OBJDUMP} -p ${binary} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${OBJDUMP} cannot read ${binary}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
  foreach(import ${imports})
    string(REGEX REPLACE "^DLL Name: " "" dll "${import}")
    string(STRIP "${dll}" dll)
    string(TOLOWER "${dll}" dll)
    if(NOT dll IN_LIST deployed AND NOT dll IN_LIST windows_dlls AND NOT dll MATCHES "^api-ms-win-")
      file(RELATIVE_PATH shown ${FOLDER} ${binary})
      list(APPEND missing "${shown} imports ${dll}")
    endif()
  endforeach()
endforeach()
if(missing)
  list(JOIN missing "\n  " lines)
  message(FATAL_ERROR "DLLs neither deployed nor part of Windows:\n  ${lines}")
endif()
