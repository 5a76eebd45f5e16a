# SPDX-License-Identifier: MIT
# qorvanta_gzip(SOURCE OUTPUT): OUTPUT is SOURCE compressed with gzip -9n, the
# way Debian compresses man pages and changelogs (no name or time stamp, so
# the same source gives the same bytes).
find_program(GZIP gzip REQUIRED)

function(qorvanta_gzip source output)
  get_filename_component(folder ${output} DIRECTORY)
  get_filename_component(name ${output} NAME)
  string(REGEX REPLACE "\\.gz$" "" plain ${output})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
    COMMAND ${GZIP} -9nf ${plain}
    DEPENDS ${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
endfunction()
