# SPDX-License-Identifier: MIT
# The hand-written man pages in packaging/man, compressed as Debian installs
# them (gzip -9n: no name, no time stamp, so the package is reproducible).
set(MAN_DIR ${CMAKE_BINARY_DIR}/man)
set(man_pages)
foreach(page qorvanta-cli.1 qorvanta.1)
  if(page STREQUAL "qorvanta.1" AND NOT TARGET qorvanta)
    continue()
  endif()
  qorvanta_gzip(${CMAKE_SOURCE_DIR}/packaging/man/${page} ${MAN_DIR}/${page}.gz)
  list(APPEND man_pages ${MAN_DIR}/${page}.gz)
endforeach()
add_custom_target(man_pages ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)
