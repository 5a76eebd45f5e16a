# SPDX-License-Identifier: MIT
# The program's icon in the Windows program: the desktop icon's SVG rendered
# at the sizes Windows shows (rsvg-convert), packed into one .ico (icotool,
# Debian: icoutils; the 256-pixel image as PNG, as Windows reads it) and
# linked in as a resource, so Explorer, the taskbar and the Start menu show it.
#   qorvanta_windows_icon(TARGET)
find_program(ICOTOOL icotool REQUIRED)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

function(qorvanta_windows_icon target)
  set(svg ${CMAKE_SOURCE_DIR}/packaging/qorvanta.svg)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/windows-icon)
  set(pngs)
  set(render)
  foreach(size 16 24 32 48 64 256)
    list(APPEND pngs ${folder}/${size}.png)
    list(APPEND render COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${folder}/${size}.png ${svg})
  endforeach()
  list(POP_BACK pngs large)
  add_custom_command(
    OUTPUT ${folder}/qorvanta.ico
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    ${render}
    COMMAND ${ICOTOOL} --create --output=${folder}/qorvanta.ico ${pngs} --raw=${large}
    DEPENDS ${svg}
    COMMENT "Packing the program's icon for Windows"
    VERBATIM)
  file(WRITE ${folder}/icon.rc "IDI_ICON1 ICON \"${folder}/qorvanta.ico\"\n")
  set_source_files_properties(${folder}/icon.rc PROPERTIES OBJECT_DEPENDS ${folder}/qorvanta.ico)
  target_sources(${target} PRIVATE ${folder}/icon.rc)
endfunction()
