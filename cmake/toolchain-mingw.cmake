# SPDX-License-Identifier: MIT
# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the posix thread
# model, which std::thread and std::mutex need); the tests run under wine.
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw.cmake ...   (make windows-test)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# Qt and SQLite for Windows, which Debian does not ship, are searched in the
# cache folders scripts/build-windows-libraries builds them into; Qt's tools
# (moc, rcc, uic) are Debian's Linux ones of the same version.
execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../scripts/build-windows-libraries --prefix
                OUTPUT_VARIABLE QORVANTA_WINDOWS_LIBRARIES OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${QORVANTA_WINDOWS_LIBRARIES})
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
# GCC 12 warns of overlapping copies inside std::string for plain string
# assignments in this target's inlining (GCC bug 105651, a false positive).
set(CMAKE_CXX_FLAGS_INIT "-Wno-restrict")
