# SPDX-License-Identifier: MIT
# The user part of README.md for /usr/share/doc/qorvanta: its opening and the
# sections a user needs, without the build and developer sections and the
# picture, whose file is not installed.
set(user_sections "Using it" "The data files" "New releases of the data files" "The command line"
                  "The settings file")
file(READ ${CMAKE_SOURCE_DIR}/README.md readme)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/README.md)
string(REGEX REPLACE "\n!\\[[^\n]*\n" "\n" readme "${readme}")
string(FIND "${readme}" "\n## " end)
string(SUBSTRING "${readme}" 0 ${end} user_readme)
foreach(section ${user_sections})
  string(FIND "${readme}" "\n## ${section}\n" start)
  if(start LESS 0)
    message(FATAL_ERROR "README.md has no section \"${section}\" for the installed README")
  endif()
  string(SUBSTRING "${readme}" ${start} -1 rest)
  string(SUBSTRING "${rest}" 1 -1 after)
  string(FIND "${after}" "\n## " length)
  if(length GREATER_EQUAL 0)
    math(EXPR length "${length} + 1")
  endif()
  string(SUBSTRING "${rest}" 0 ${length} text)
  string(APPEND user_readme "${text}")
endforeach()
file(WRITE ${DOC_DIR}/README.md "${user_readme}\n")
