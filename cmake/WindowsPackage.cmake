# SPDX-License-Identifier: MIT
# The Windows packages (make windows-package), made from one folder:
#   qorvanta-VERSION-windows-x86_64.zip   the folder itself, to unzip anywhere
#   qorvanta-VERSION-setup.exe            a per-user installer of it (NSIS, makensis)
# The folder holds both programs, stripped, the DLLs of cmake/WindowsDeploy.cmake,
# the sample database in Files\DBI (where the programs look when no per-user
# release is installed), README-Windows.txt, the licences (CRLF line ends, for
# Notepad).
set(QORVANTA_WINDOWS_NAME qorvanta-${PROJECT_VERSION}-windows-x86_64)
set(stage ${CMAKE_BINARY_DIR}/package)
set(folder ${stage}/${QORVANTA_WINDOWS_NAME})
set(zip ${CMAKE_BINARY_DIR}/${QORVANTA_WINDOWS_NAME}.zip)
set(texts ${CMAKE_BINARY_DIR}/windows-texts)

# The versions the licence notice names, read where the libraries came from.
execute_process(COMMAND dpkg-query -W -f=\${Version} qt6-base-dev OUTPUT_VARIABLE QT_DEBIAN_VERSION)
execute_process(COMMAND dpkg-query -W -f=\${Version} libsqlite3-dev OUTPUT_VARIABLE sqlite_debian_version)
string(REGEX REPLACE "[+-].*" "" QT_VERSION "${QT_DEBIAN_VERSION}")
string(REGEX REPLACE "[+-].*" "" SQLITE_VERSION "${sqlite_debian_version}")
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/README-Windows.txt.in ${texts}/README-Windows.txt @ONLY
               NEWLINE_STYLE CRLF)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/THIRD-PARTY.txt.in ${texts}/THIRD-PARTY.txt @ONLY
               NEWLINE_STYLE CRLF)
configure_file(${CMAKE_SOURCE_DIR}/LICENSE ${texts}/LICENSE.txt NEWLINE_STYLE CRLF)
configure_file(/usr/share/common-licenses/LGPL-3 ${texts}/LGPL-3.txt NEWLINE_STYLE CRLF)
configure_file(/usr/share/common-licenses/GPL-3 ${texts}/GPL-3.txt NEWLINE_STYLE CRLF)
set(text_files ${texts}/README-Windows.txt ${texts}/THIRD-PARTY.txt ${texts}/LICENSE.txt ${texts}/LGPL-3.txt
               ${texts}/GPL-3.txt)

set(programs qorvanta-cli)
if(TARGET qorvanta)
  list(APPEND programs qorvanta)
endif()
set(copy_programs)
set(program_files)
foreach(program ${programs})
  list(APPEND copy_programs COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${program}> ${folder}
           COMMAND ${CMAKE_STRIP} ${folder}/$<TARGET_FILE_NAME:${program}>)
  list(APPEND program_files $<TARGET_FILE_NAME:${program}>)
endforeach()
set(copy_dlls)
foreach(file ${QORVANTA_SHIPPED_FILES})
  get_filename_component(subfolder ${file} DIRECTORY)
  list(APPEND copy_dlls COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/${subfolder}
       COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${file} ${folder}/${subfolder})
endforeach()

add_custom_command(
  OUTPUT ${zip}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/Files/DBI
  ${copy_programs}
  ${copy_dlls}
  COMMAND ${CMAKE_COMMAND} -E copy ${text_files} ${folder}
  COMMAND ${CMAKE_COMMAND} -E copy ${QORVANTA_SAMPLE_DIR}/QVB.Dll ${QORVANTA_SAMPLE_DIR}/QorLists.5F100
          ${folder}/Files/DBI
  COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
  COMMAND ${CMAKE_COMMAND} -E chdir ${stage} ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${QORVANTA_WINDOWS_NAME}
  DEPENDS ${programs} windows_deploy sample_database ${text_files}
  COMMENT "Packing ${QORVANTA_WINDOWS_NAME}.zip"
  VERBATIM)
set(packages ${zip})

# The installer, when the window is built and makensis is there.
find_program(MAKENSIS makensis)
if(TARGET qorvanta AND MAKENSIS)
  set(setup ${CMAKE_BINARY_DIR}/qorvanta-${PROJECT_VERSION}-setup.exe)
  # What the uninstaller removes: the files it installed, by name, and then
  # the folders they were in, if nothing else is left in them.
  set(removals)
  foreach(file ${program_files} ${QORVANTA_SHIPPED_FILES} README-Windows.txt THIRD-PARTY.txt LICENSE.txt LGPL-3.txt
               GPL-3.txt Files/DBI/QVB.Dll Files/DBI/QorLists.5F100)
    string(REPLACE "/" "\\" file "${file}")
    string(APPEND removals "Delete \"$INSTDIR\\${file}\"\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/installed-files.nsh CONTENT "${removals}")
  add_custom_command(
    OUTPUT ${setup}
    COMMAND ${MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DSOURCE=${folder} -DOUTFILE=${setup}
            -DICON=${CMAKE_BINARY_DIR}/src/ui/windows-icon/qorvanta.ico
            -DINSTALLED_FILES=${CMAKE_BINARY_DIR}/installed-files.nsh ${CMAKE_SOURCE_DIR}/packaging/windows/qorvanta.nsi
    DEPENDS ${zip} ${CMAKE_SOURCE_DIR}/packaging/windows/qorvanta.nsi ${CMAKE_BINARY_DIR}/installed-files.nsh
    COMMENT "Making qorvanta-${PROJECT_VERSION}-setup.exe"
    VERBATIM)
  list(APPEND packages ${setup})
endif()
add_custom_target(windows_package DEPENDS ${packages})
