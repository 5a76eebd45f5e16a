# SPDX-License-Identifier: MIT
# Two Debian packages from the installed layout (cmake/Install.cmake):
# qorvanta, the program, and qorvanta-sample-data, the invented database it
# recommends. `make package` builds them from a Release tree with the
# hardening flags (cmake/Hardening.cmake); CPack strips the binaries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qorvanta)
set(CPACK_PACKAGE_VENDOR "The Qorvanta developers")
# A placeholder, to be replaced by whoever publishes the package.
set(CPACK_PACKAGE_CONTACT "Placeholder Maintainer <set-me-at-release@qorvanta.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program sampledata)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://qorvanta.example/")
set(CPACK_DEBIAN_PACKAGE_SOURCE qorvanta)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME qorvanta)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core, fonts-liberation2")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "qorvanta-sample-data, qt6-wayland, fonts-noto-core")
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION
    "reference for the medicines of one national market
Qorvanta is a desktop reference for pharmacists and physicians. Typing two
letters of a trade name, an active ingredient, a price, a class or a company
lists every matching medicine at once; picking one shows its card (names,
registration, price, strength, form, companies, class and information sheet)
and lists its alternatives: the same active ingredient in every form or in one
dosage-form family, the same strength, the same class or the same company.
Captions are in English or Arabic.

The data comes from two data files that a data publisher builds from a
spreadsheet with qorvanta-cli, which also runs every search from the command
line. This package holds no data of its own: the qorvanta-sample-data package
has an invented database for trying the program, not for clinical use.")

set(CPACK_DEBIAN_SAMPLEDATA_PACKAGE_NAME qorvanta-sample-data)
set(CPACK_DEBIAN_SAMPLEDATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_SAMPLEDATA_PACKAGE_ENHANCES qorvanta)
set(CPACK_DEBIAN_SAMPLEDATA_DESCRIPTION
    "invented sample database for Qorvanta, not for clinical use
This package holds a database of about 2200 medicines for trying Qorvanta, a
desktop reference for the medicines of one national market. The data is
invented for demonstration: the international names are real, but every trade
name, company, registration number and price is made up. It is not for
clinical use and must not be read as real prices or products.

The database is marked as sample data: while Qorvanta runs on it, its window
title says 'sample data, not for clinical use', qorvanta-cli says the same on
standard error, and every information sheet begins with a line saying so.")

include(CPack)
