# SPDX-License-Identifier: MIT
# qorvanta-cli as one static PIE on Linux. A short command such as `card`
# spent about half its processor time starting: the dynamic loader mapping
# libstdc++, SQLite and libcsv and binding their symbols. Linked statically it
# starts in a third of the time. SQLite and libcsv are then taken as static
# archives by every target (Debian builds them position-independent); the
# window and the tests stay dynamically linked to the C library and Qt.
# Off under the sanitizers, and wherever the static archives are missing.
option(QORVANTA_STATIC_CLI "Link qorvanta-cli statically on Linux, for a quicker start" ON)
set(QORVANTA_CLI_IS_STATIC OFF)
if(QORVANTA_STATIC_CLI AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT QORVANTA_SANITIZE)
  find_library(QORVANTA_SQLITE3_ARCHIVE NAMES libsqlite3.a)
  find_library(QORVANTA_CSV_ARCHIVE NAMES libcsv.a)
  if(QORVANTA_SQLITE3_ARCHIVE AND QORVANTA_CSV_ARCHIVE)
    set(SQLite3_LIBRARY ${QORVANTA_SQLITE3_ARCHIVE} CACHE FILEPATH "SQLite, as a static archive for qorvanta-cli" FORCE)
    set(CSV_LIBRARY ${QORVANTA_CSV_ARCHIVE} CACHE FILEPATH "libcsv, as a static archive for qorvanta-cli" FORCE)
    set(QORVANTA_CLI_IS_STATIC ON)
  endif()
endif()

# Applied to the program once it is defined.
function(qorvanta_link_cli_statically target)
  if(QORVANTA_CLI_IS_STATIC)
    target_link_options(${target} PRIVATE -static-pie)
  endif()
endfunction()
