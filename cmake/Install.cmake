# SPDX-License-Identifier: MIT
# The installed layout, in two parts that `make package` turns into two
# Debian packages (cmake/Package.cmake):
#   program      bin/qorvanta, bin/qorvanta-cli, man pages, desktop entry,
#                AppStream metainfo, icons, shell completion, documentation
#   sampledata   the invented sample database in share/qorvanta/Files/DBI
# Whatever names no part goes with the program.
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME program)
set(QORVANTA_APP_ID example.qorvanta.qorvanta)

include(cmake/Gzip.cmake)
include(cmake/ManPages.cmake)

if(TARGET qorvanta)
  install(TARGETS qorvanta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/${QORVANTA_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT program)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/${QORVANTA_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT program)
  include(cmake/Icons.cmake)
endif()
install(TARGETS qorvanta-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
# A stripped install (CPack's) also drops the compilers' .comment notes, as
# Debian's own packaging tools do.
foreach(program qorvanta qorvanta-cli)
  if(TARGET ${program})
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
                    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
                                    COMMAND_ERROR_IS_FATAL ANY)
                  endif()" COMPONENT program)
  endif()
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/completion/qorvanta-cli.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME qorvanta-cli COMPONENT program)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/completion/_qorvanta-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions COMPONENT program)
install(FILES ${QORVANTA_SAMPLE_DIR}/QVB.Dll ${QORVANTA_SAMPLE_DIR}/QorLists.5F100
        DESTINATION ${CMAKE_INSTALL_DATADIR}/qorvanta/Files/DBI COMPONENT sampledata)

# /usr/share/doc/<package>: the user part of the README, the data files and
# their CSV, the release notes as the upstream changelog, and the Debian
# changelog and copyright that every package carries, with its lintian
# overrides.
set(DOC_DIR ${CMAKE_BINARY_DIR}/doc)
include(cmake/UserReadme.cmake)
qorvanta_gzip(${CMAKE_SOURCE_DIR}/NEWS.md ${DOC_DIR}/changelog.gz)
qorvanta_gzip(${CMAKE_SOURCE_DIR}/packaging/debian/changelog ${DOC_DIR}/changelog.Debian.gz)
add_custom_target(package_docs ALL DEPENDS ${DOC_DIR}/changelog.gz ${DOC_DIR}/changelog.Debian.gz)
foreach(part program sampledata)
  set(package qorvanta)
  if(part STREQUAL "sampledata")
    set(package qorvanta-sample-data)
  endif()
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/debian/copyright ${DOC_DIR}/changelog.gz ${DOC_DIR}/changelog.Debian.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${part})
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/debian/lintian-overrides/${package}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT ${part})
endforeach()
install(FILES ${DOC_DIR}/README.md ${CMAKE_SOURCE_DIR}/docs/data-files.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/qorvanta COMPONENT program)
