# SPDX-License-Identifier: MIT
# qorvanta-cli as one static PIE on Linux. A short command such as `card`
# spent about half its processor time starting: the dynamic loader mapping
# libstdc++ and SQLite and binding their symbols. Linked statically it starts
# in a third of the time. SQLite is then taken as its static archive by every
# target (Debian builds it position-independent); the window and the tests
# stay dynamically linked to the C library and Qt.
# Off under the sanitizers, where the archive is missing, and in the Debian
# package (QORVANTA_HARDEN), whose programs link the system's shared libraries
# as Debian's policy asks.
option(QORVANTA_STATIC_CLI "Link qorvanta-cli statically on Linux, for a quicker start" ON)
set(QORVANTA_CLI_IS_STATIC OFF)
if(QORVANTA_STATIC_CLI AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT QORVANTA_SANITIZE AND NOT QORVANTA_HARDEN)
  find_library(QORVANTA_SQLITE3_ARCHIVE NAMES libsqlite3.a)
  if(QORVANTA_SQLITE3_ARCHIVE)
    set(SQLite3_LIBRARY ${QORVANTA_SQLITE3_ARCHIVE} CACHE FILEPATH "SQLite, as a static archive for qorvanta-cli" FORCE)
    set(QORVANTA_CLI_IS_STATIC ON)
  endif()
endif()

# On Windows qorvanta-cli.exe carries the C++ and winpthread runtimes inside,
# so that it runs alone, as the command-line zip ships it; the window and
# the tests share the runtime DLLs with Qt (cmake/WindowsDeploy.cmake).

# Applied to the program once it is defined.
function(qorvanta_link_cli_statically target)
  if(QORVANTA_CLI_IS_STATIC)
    target_link_options(${target} PRIVATE -static-pie)
  elseif(WIN32)
    target_link_options(${target} PRIVATE -static)
  endif()
endfunction()
