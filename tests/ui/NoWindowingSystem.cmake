# SPDX-License-Identifier: MIT
# When no platform plugin can start, qorvanta says so in one line on stderr
# and exits with status 1; it never aborts.
#   cmake -DPROGRAM=path/to/qorvanta -P NoWindowingSystem.cmake
# Each case: the platform asked for; DISPLAY and WAYLAND_DISPLAY name nothing reachable.
foreach(platform nowhere xcb wayland)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=${platform} DISPLAY=:97 WAYLAND_DISPLAY=qorvanta-test-none
            ${PROGRAM}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT status STREQUAL "1")
    message(FATAL_ERROR "${platform}: exit status ${status}, expected 1; stderr:\n${err}")
  endif()
  if(NOT out STREQUAL "" OR NOT err MATCHES "^qorvanta: no windowing system could be started \\([^\n]+\\)[^\n]*\n$")
    message(FATAL_ERROR "${platform}: expected one line on stderr, got:\n${err}\nand on stdout:\n${out}")
  endif()
endforeach()
