# SPDX-License-Identifier: MIT
# The DLLs the Windows programs load, copied beside them into bin/ (there is
# no windeployqt here): the mingw runtime, and for the window Qt's libraries
# and platform plugin. QORVANTA_SHIPPED_FILES lists, once, what the zip and
# the installer take from bin/. Every program and DLL there is then checked
# to import only DLLs that are beside it or part of Windows
# (cmake/CheckImports.cmake), so a missing one fails the build, not the user.
set(bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
set(QORVANTA_SHIPPED_FILES)  # relative to bin/
set(copies)

# Copies `source` to bin/`relative`; `shipped` says whether the packages take it.
function(qorvanta_deploy source relative shipped)
  add_custom_command(OUTPUT ${bin}/${relative} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${bin}/${relative}
                     DEPENDS ${source} VERBATIM)
  set(copies ${copies} ${bin}/${relative} PARENT_SCOPE)
  if(shipped)
    set(QORVANTA_SHIPPED_FILES ${QORVANTA_SHIPPED_FILES} ${relative} PARENT_SCOPE)
  endif()
endfunction()

foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE path
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no ${dll}")
  endif()
  qorvanta_deploy(${path} ${dll} ON)
endforeach()

if(QORVANTA_BUILD_GUI)
  # The window sets the Fusion style itself, so no style plugin is needed.
  find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport)
  foreach(module Core Gui Widgets PrintSupport)
    qorvanta_deploy($<TARGET_FILE:Qt6::${module}> Qt6${module}.dll ON)
  endforeach()
  qorvanta_deploy($<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> platforms/qwindows.dll ON)
  if(QORVANTA_BUILD_TESTS)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    # The widget tests run offscreen under wine.
    qorvanta_deploy($<TARGET_FILE:Qt6::Test> Qt6Test.dll OFF)
    qorvanta_deploy($<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin> platforms/qoffscreen.dll OFF)
  endif()
endif()
add_custom_target(windows_deploy ALL DEPENDS ${copies})

find_program(QORVANTA_OBJDUMP NAMES x86_64-w64-mingw32-objdump REQUIRED)
set(checked ${CMAKE_BINARY_DIR}/imports-checked.stamp)
add_custom_command(
  OUTPUT ${checked}
  COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${QORVANTA_OBJDUMP} -DFOLDER=${bin} -P ${CMAKE_SOURCE_DIR}/cmake/CheckImports.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${checked}
  DEPENDS windows_deploy qorvanta-cli $<$<TARGET_EXISTS:qorvanta>:qorvanta> ${CMAKE_SOURCE_DIR}/cmake/CheckImports.cmake
  COMMENT "Checking that every DLL the programs import is beside them or part of Windows"
  VERBATIM)
add_custom_target(windows_imports_checked ALL DEPENDS ${checked})
