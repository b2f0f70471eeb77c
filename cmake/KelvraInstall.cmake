# `cmake --install <build> --prefix P` lays Kelvra out as a Linux desktop program:
#   P/bin                          Kelvra, the command kelvra (a link to it), the update installer kelvra-setup
#   P/lib/kelvra                   the sound module, loaded by Kelvra at its first sound cue
#   P/share/kelvra                 the help files (Russian and English), which Kelvra finds through its path
#                                  relative to bin
#   P/share/doc/kelvra             licence and readme
#   P/share/applications           the desktop entry
#   P/share/metainfo               the AppStream description of the program
#   P/share/icons/hicolor          the icon set, 16 to 256 px and scalable

install(TARGETS Kelvra RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS kelvra_sound kelvra_plot LIBRARY DESTINATION ${KELVRA_INSTALL_MODULEDIR}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# The update installer's own name, setup, is too general for a shared bin folder.
install(PROGRAMS $<TARGET_FILE:setup> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME kelvra-setup)
# A relative link, made once in the build folder and installed as a link.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install-links)
file(CREATE_LINK Kelvra ${CMAKE_BINARY_DIR}/install-links/kelvra SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/install-links/kelvra DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${KELVRA_HELP_CHM} ${KELVRA_HELP_EN_CHM} DESTINATION ${KELVRA_INSTALL_DATADIR})
install(FILES setup/License.txt setup/Readmi.txt README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kelvra)

install(FILES resources/icons/kelvra.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/metainfo/example.kelvra.Kelvra.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES resources/icons/kelvra.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
