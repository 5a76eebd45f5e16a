# SPDX-License-Identifier: MIT
# The Windows zip (make windows-package): qorvanta-cli.exe, stripped, with
# the sample database in Files\DBI beside it, where the program looks when
# no per-user release is installed, and README-Windows.txt (CRLF line ends,
# for Notepad), all in one folder named as the zip.
set(QORVANTA_WINDOWS_NAME qorvanta-cli-${PROJECT_VERSION}-windows-x86_64)
set(QORVANTA_WINDOWS_STAGE ${CMAKE_BINARY_DIR}/package)
set(QORVANTA_WINDOWS_FOLDER ${QORVANTA_WINDOWS_STAGE}/${QORVANTA_WINDOWS_NAME})
set(QORVANTA_WINDOWS_ZIP ${CMAKE_BINARY_DIR}/${QORVANTA_WINDOWS_NAME}.zip)
set(QORVANTA_WINDOWS_README ${CMAKE_BINARY_DIR}/README-Windows.txt)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/README-Windows.txt.in ${QORVANTA_WINDOWS_README} @ONLY
               NEWLINE_STYLE CRLF)

add_custom_command(
  OUTPUT ${QORVANTA_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${QORVANTA_WINDOWS_STAGE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QORVANTA_WINDOWS_FOLDER}/Files/DBI
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:qorvanta-cli> ${QORVANTA_WINDOWS_README} ${QORVANTA_WINDOWS_FOLDER}
  COMMAND ${CMAKE_STRIP} ${QORVANTA_WINDOWS_FOLDER}/$<TARGET_FILE_NAME:qorvanta-cli>
  COMMAND ${CMAKE_COMMAND} -E copy ${QORVANTA_SAMPLE_DIR}/QVB.Dll ${QORVANTA_SAMPLE_DIR}/QorLists.5F100
          ${QORVANTA_WINDOWS_FOLDER}/Files/DBI
  COMMAND ${CMAKE_COMMAND} -E rm -f ${QORVANTA_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E chdir ${QORVANTA_WINDOWS_STAGE}
          ${CMAKE_COMMAND} -E tar cf ${QORVANTA_WINDOWS_ZIP} --format=zip ${QORVANTA_WINDOWS_NAME}
  DEPENDS qorvanta-cli sample_database ${QORVANTA_WINDOWS_README}
  COMMENT "Packing ${QORVANTA_WINDOWS_NAME}.zip"
  VERBATIM)
add_custom_target(windows_package DEPENDS ${QORVANTA_WINDOWS_ZIP})
