# SPDX-License-Identifier: MIT
# The GoogleTest executables take most of the build's time, and most of a
# test file's compile time is spent in headers and templates that every test
# file shares. Each executable parses GoogleTest's and the standard library's
# most used headers once, in a precompiled header, and compiles its files in
# groups of a few (a unity build), so that what they instantiate alike is
# compiled once per group: about 40% less processor time for the CLI tests.
# Their own code needs no more than -O1; what they test keeps the build
# type's optimisation.
#
#   qorvanta_quick_test_build(<target> [<header>...])
function(qorvanta_quick_test_build target)
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <filesystem> <optional> <string> <string_view>
                            <vector> ${ARGN})
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 6)
  # GCC takes a test file included into its group's file for a header, and a
  # fixture in the file's anonymous namespace for one leaking out of it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-O1>)
endfunction()
