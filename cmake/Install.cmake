# What `cmake --install` puts under the prefix: the game, its pictures, sounds and fonts,
# and what the desktop needs to offer it (entry, icons, metadata, manual page). The game
# finds share/nimbleroot from its own place in bin/, so the prefix can be moved.

include(GNUInstallDirs)

set(NIMBLEROOT_SHARE ${CMAKE_INSTALL_DATADIR}/nimbleroot)

install(TARGETS nimbleroot RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets DESTINATION ${NIMBLEROOT_SHARE})
# The guide the Guide button opens, beside the assets; a build without one installs none.
install(DIRECTORY ${CMAKE_BINARY_DIR}/guide DESTINATION ${NIMBLEROOT_SHARE} OPTIONAL)

# The game measures and draws its texts with DejaVu Sans; an installed game carries its own.
find_file(NIMBLEROOT_FONT_REGULAR DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu
          NO_DEFAULT_PATH)
find_file(NIMBLEROOT_FONT_BOLD DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu
          NO_DEFAULT_PATH)
if(NIMBLEROOT_FONT_REGULAR AND NIMBLEROOT_FONT_BOLD)
  install(FILES ${NIMBLEROOT_FONT_REGULAR} ${NIMBLEROOT_FONT_BOLD}
          DESTINATION ${NIMBLEROOT_SHARE}/fonts)
else()
  message(STATUS "DejaVu Sans not found (fonts-dejavu-core): the installed game uses the system's")
endif()

set(dist ${CMAKE_BINARY_DIR}/dist)
configure_file(${CMAKE_SOURCE_DIR}/dist/nimbleroot.desktop.in
               ${dist}/${NIMBLEROOT_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/nimbleroot.metainfo.xml.in
               ${dist}/${NIMBLEROOT_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/nimbleroot.6 ${dist}/nimbleroot.6 @ONLY)

install(FILES ${dist}/${NIMBLEROOT_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${dist}/${NIMBLEROOT_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${dist}/nimbleroot.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
