# Man pages for both programs, made from their --help at build time.
set(MAN_DIR ${CMAKE_BINARY_DIR}/man)

function(qorvanta_man_page target summary)
  set(page ${MAN_DIR}/${target}.1)
  add_custom_command(
    OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MAN_DIR}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DNAME=${target} "-DSUMMARY=${summary}"
            -DVERSION=${PROJECT_VERSION} -DOUTPUT=${page} ${ARGN} -P ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
    DEPENDS ${target} ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
    COMMENT "Writing the man page of ${target}"
    VERBATIM)
  add_custom_target(${target}_man ALL DEPENDS ${page})
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

qorvanta_man_page(qorvanta-cli "search the medicines reference and convert its data files" -DSUBCOMMANDS=ON)
if(TARGET qorvanta)
  qorvanta_man_page(qorvanta "desktop reference for the medicines of one national market")
endif()
