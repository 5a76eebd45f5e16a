# SPDX-License-Identifier: MIT
# Fills in the texts of one picture: each {field} of SOURCE replaced by the
# value given (VERSION, HOST, PAGE, NAME), written as XML text, into TARGET.
# A field left unfilled is a fault of the build.
#   cmake -DSOURCE=a.svg -DTARGET=b.svg -DVERSION=... -DHOST=... -DPAGE=... -DNAME=... -P FillPicture.cmake
file(READ ${SOURCE} svg)
foreach(field VERSION HOST PAGE NAME)
  set(value "${${field}}")
  string(REPLACE "&" "&amp;" value "${value}")
  string(REPLACE "<" "&lt;" value "${value}")
  string(REPLACE ">" "&gt;" value "${value}")
  string(REPLACE "\"" "&quot;" value "${value}")
  string(TOLOWER ${field} key)
  string(REPLACE "{${key}}" "${value}" svg "${svg}")
endforeach()
if(svg MATCHES "{[a-z]+}")
  message(FATAL_ERROR "${SOURCE}: ${CMAKE_MATCH_0} is left unfilled")
endif()
file(WRITE ${TARGET} "${svg}")
