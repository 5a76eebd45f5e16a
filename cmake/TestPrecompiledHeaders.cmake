# SPDX-License-Identifier: MIT
# GoogleTest's header and the standard library's most used ones are about
# half of each test file's compile time: each test executable parses them
# once, in a precompiled header.
#
#   qorvanta_precompile_gtest(<target> [<header>...])
function(qorvanta_precompile_gtest target)
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <filesystem> <optional> <string> <string_view>
                            <vector> ${ARGN})
endfunction()
