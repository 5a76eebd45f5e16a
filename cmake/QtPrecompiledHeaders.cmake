# SPDX-License-Identifier: MIT
# Qt's headers are most of each file's compile time: every target parses the
# ones its files share once, in a precompiled header.
#
#   qorvanta_precompile_qt(<target> CORE|WIDGETS [<header>...])
#
# CORE is QString and QStringList, WIDGETS adds QApplication and QWidget;
# further headers follow.
function(qorvanta_precompile_qt target kind)
  set(headers <QString> <QStringList>)
  if(kind STREQUAL "WIDGETS")
    list(APPEND headers <QApplication> <QWidget>)
  elseif(NOT kind STREQUAL "CORE")
    message(FATAL_ERROR "qorvanta_precompile_qt: CORE or WIDGETS, not ${kind}")
  endif()
  target_precompile_headers(${target} PRIVATE ${headers} ${ARGN})
endfunction()
