# Installed layout: bin/qorvanta, bin/qorvanta-cli, the data in
# share/qorvanta/Files/DBI, a desktop entry and the icon; `make package`
# turns it into a Debian package with CPack.
include(GNUInstallDirs)
include(cmake/ManPages.cmake)

if(TARGET qorvanta)
  install(TARGETS qorvanta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/qorvanta.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/qorvanta.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
install(TARGETS qorvanta-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${QORVANTA_SAMPLE_DIR}/QVB.Dll ${QORVANTA_SAMPLE_DIR}/QorLists.5F100
        DESTINATION ${CMAKE_INSTALL_DATADIR}/qorvanta/Files/DBI)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qorvanta)
set(CPACK_PACKAGE_VENDOR "Qorvanta")
set(CPACK_PACKAGE_CONTACT "Qorvanta maintainers <maintainers@qorvanta.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop reference for the medicines of one national market")
set(CPACK_PACKAGE_DESCRIPTION
    "Find medicines by trade name, international name, price, class or company, read a drug's card and list its alternatives.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core, fonts-noto-core, fonts-liberation2")
include(CPack)
