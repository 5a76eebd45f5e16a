# SPDX-License-Identifier: MIT
# The program's icon as PNG at the sizes desktops look for, rendered from the
# SVG at build time with rsvg-convert (Debian: librsvg2-bin), beside the SVG.
set(ICON_SVG ${CMAKE_SOURCE_DIR}/packaging/qorvanta.svg)
install(FILES ${ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT program)

find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(WARNING "rsvg-convert not found (Debian: librsvg2-bin): the PNG icons are left out; scripts/install-deps installs it")
  return()
endif()
set(icons)
foreach(size 16 24 32 48 64 128 256)
  set(folder ${CMAKE_BINARY_DIR}/icons/${size}x${size})
  add_custom_command(
    OUTPUT ${folder}/qorvanta.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${folder}/qorvanta.png ${ICON_SVG}
    DEPENDS ${ICON_SVG}
    COMMENT "Rendering the ${size}x${size} icon"
    VERBATIM)
  list(APPEND icons ${folder}/qorvanta.png)
  install(FILES ${folder}/qorvanta.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          COMPONENT program)
endforeach()
add_custom_target(icons ALL DEPENDS ${icons})
