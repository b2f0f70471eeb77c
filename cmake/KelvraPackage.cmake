# `make package`: a Debian package of the installed layout (cmake/KelvraInstall.cmake) under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Kelvra authors")
set(CPACK_PACKAGE_CONTACT "The Kelvra authors <${KELVRA_SUPPORT_EMAIL}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The build keeps its debugging information; the package does not need it.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculators for the design of radio equipment")
# The control file's long description: an English paragraph, then a Russian one.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"${CPACK_PACKAGE_DESCRIPTION_SUMMARY}
Kelvra is a Russian-language desktop calculator suite for designing radio
and electronic equipment: transmitter output stages (pi-networks, transistor
and tube power amplifiers), passive LC, active and stripline filters, coils,
capacitors and LC circuits, mains and HF transformers, rectifiers and
converters, and the planning of mixing frequencies.
.
Kelvra - набор расчетных программ для конструирования радиоэлектронной
аппаратуры: П-контуры, транзисторные и ламповые усилители мощности,
пассивные, активные и полосковые фильтры, катушки, конденсаторы и
колебательные контуры, трансформаторы, выпрямители и преобразователи,
комбинационные частоты.")
# dpkg-shlibdeps names the packages of the libraries the programs and modules link, each Qt library
# among them once; those packages also carry the plug-ins Kelvra loads at run time (the X11 platform,
# the SVG image plug-in that reads the drawings, the audio backends), which the package test checks
# stay named. Named here is only what no program links: Qt's Russian translation of its own texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# A CHM viewer opens the help file; without one Kelvra shows the pages in its own window.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xchm")
include(CPack)
