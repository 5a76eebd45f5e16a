# SPDX-License-Identifier: MIT
# Debian's hardening flags for the packaged binaries (-DQORVANTA_HARDEN=ON,
# which `make package` sets): stack protector, _FORTIFY_SOURCE, format
# checks, and a read-only relocation table bound at start (relro, now).
# They come from dpkg-buildflags when it is there, so that the build follows
# the distribution's current choice; else from the same list written here.
option(QORVANTA_HARDEN "Build with the distribution's hardening flags" OFF)
if(NOT QORVANTA_HARDEN)
  return()
endif()

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                    OUTPUT_VARIABLE hardening_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  # The optimisation level and debug information stay the build type's.
  separate_arguments(hardening_CXXFLAGS UNIX_COMMAND "${hardening_CXXFLAGS}")
  list(FILTER hardening_CXXFLAGS EXCLUDE REGEX "^-(g|O.*)$")
  list(JOIN hardening_CXXFLAGS " " hardening_CXXFLAGS)
else()
  set(hardening_CPPFLAGS "-D_FORTIFY_SOURCE=2")
  set(hardening_CXXFLAGS "-fstack-protector-strong -Wformat -Werror=format-security")
  set(hardening_LDFLAGS "-Wl,-z,relro -Wl,-z,now")
endif()
string(STRIP "${hardening_CPPFLAGS} ${hardening_CXXFLAGS}" hardening_compile)
message(STATUS "Hardening: ${hardening_compile} | ${hardening_LDFLAGS}")
string(APPEND CMAKE_CXX_FLAGS " ${hardening_compile}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${hardening_LDFLAGS}")
