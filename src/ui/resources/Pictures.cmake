# SPDX-License-Identifier: MIT
# The windows' pictures as PNG files built into the program, rendered at build
# time from the SVG sources beside this file at 1x, 1.5x and 2x with
# rsvg-convert (Debian: librsvg2-bin), so that the program draws no SVG
# itself: there is no Qt SVG for Windows. Pictures.cpp picks the scale for
# the screen. The texts some pictures show ({version}, {host}, {page},
# {name}) are filled in first, from the constants the program's code uses.
#   qorvanta_add_pictures(TARGET)

find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert not found: the window's pictures are rendered with it (Debian: librsvg2-bin; "
                      "scripts/install-deps installs it)")
endif()

# The string constant `name` of a C++ header: name = "text".
function(qorvanta_string_constant header name out)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  file(STRINGS ${header} lines REGEX "${name} = \"[^\"]*\"")
  if(NOT lines MATCHES "${name} = \"([^\"]*)\"")
    message(FATAL_ERROR "${header}: no string constant ${name}")
  endif()
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

function(qorvanta_add_pictures target)
  set(sources ${CMAKE_CURRENT_SOURCE_DIR}/resources)
  qorvanta_string_constant(${CMAKE_SOURCE_DIR}/src/core/Maker.h kHost host)
  qorvanta_string_constant(${CMAKE_SOURCE_DIR}/src/core/Maker.h kSisterProductPage page)
  qorvanta_string_constant(${CMAKE_CURRENT_SOURCE_DIR}/widgets/Pictures.h kDownloadBannerName name)
  set(fields -DVERSION=${PROJECT_VERSION} -DHOST=${host} -DPAGE=${page} -DNAME=${name})

  file(GLOB svgs CONFIGURE_DEPENDS ${sources}/*.svg)
  # The program's icon is the desktop's icon itself.
  list(APPEND svgs ${CMAKE_SOURCE_DIR}/packaging/qorvanta.svg)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/pictures)
  set(pngs)
  foreach(svg ${svgs})
    get_filename_component(picture ${svg} NAME_WE)
    if(picture STREQUAL "qorvanta")
      set(picture program-icon)
    endif()
    file(STRINGS ${svg} size REGEX "<svg [^>]*width=\"[0-9]+\" height=\"[0-9]+\"")
    if(NOT size MATCHES "width=\"([0-9]+)\" height=\"([0-9]+)\"")
      message(FATAL_ERROR "${svg}: no width and height in whole pixels on its <svg> element")
    endif()
    set(width ${CMAKE_MATCH_1})
    set(height ${CMAKE_MATCH_2})
    set(filled ${folder}/${picture}.svg)
    add_custom_command(
      OUTPUT ${filled}
      COMMAND ${CMAKE_COMMAND} ${fields} -DSOURCE=${svg} -DTARGET=${filled} -P ${sources}/FillPicture.cmake
      DEPENDS ${svg} ${sources}/FillPicture.cmake
      COMMENT "Filling in the texts of ${picture}.svg"
      VERBATIM)
    # Scales in halves: 1x, 1.5x and 2x, as Pictures.cpp looks them up.
    foreach(halves 2 3 4)
      math(EXPR whole "${halves} / 2")
      math(EXPR half "${halves} % 2")
      set(scale ${whole})
      if(half)
        set(scale ${whole}.5)
      endif()
      # Pixels rounded as Qt rounds a size times a ratio: 1.5 x 37 = 55.5 -> 56.
      math(EXPR scaled_width "(${width} * ${halves} + 1) / 2")
      math(EXPR scaled_height "(${height} * ${halves} + 1) / 2")
      set(png ${folder}/${picture}@${scale}x.png)
      add_custom_command(
        OUTPUT ${png}
        COMMAND ${RSVG_CONVERT} --width=${scaled_width} --height=${scaled_height} --output=${png} ${filled}
        DEPENDS ${filled}
        COMMENT "Rendering ${picture} at ${scale}x"
        VERBATIM)
      list(APPEND pngs ${png})
    endforeach()
  endforeach()
  # PNG files are compressed already; rcc need not try (nor reach for zstd,
  # which Qt for Windows cannot read).
  qt_add_resources(${target} pictures PREFIX /pictures BASE ${folder} FILES ${pngs} OPTIONS --no-compress)
endfunction()
