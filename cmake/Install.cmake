# What `cmake --install` puts under the prefix: the game, its pictures, sounds and fonts,
# and what the desktop needs to offer it (entry, icons, metadata, manual page). The game
# finds share/nimbleroot from its own place in bin/, so the prefix can be moved.

include(GNUInstallDirs)

# Debian's place for games (debian/rules): the program in games/, its files in
# share/games/nimbleroot, which the program finds from there as it finds share/nimbleroot
# from bin/ (engine/assets.cpp). The desktop entry then names the program by its path.
option(NIMBLEROOT_INSTALL_GAMES "Install to games/ and share/games/nimbleroot" OFF)
# A package that depends on fonts-dejavu-core leaves the game's copy of DejaVu Sans out.
option(NIMBLEROOT_INSTALL_FONTS "Install a copy of DejaVu Sans with the game" ON)

if(NIMBLEROOT_INSTALL_GAMES)
  set(NIMBLEROOT_BINDIR games)
  set(NIMBLEROOT_SHARE ${CMAKE_INSTALL_DATADIR}/games/nimbleroot)
  set(NIMBLEROOT_EXEC ${CMAKE_INSTALL_PREFIX}/games/nimbleroot)
  set(NIMBLEROOT_FILES_SHOWN ${CMAKE_INSTALL_FULL_DATADIR}/games/nimbleroot)
else()
  set(NIMBLEROOT_BINDIR ${CMAKE_INSTALL_BINDIR})
  set(NIMBLEROOT_SHARE ${CMAKE_INSTALL_DATADIR}/nimbleroot)
  set(NIMBLEROOT_EXEC nimbleroot)
  set(NIMBLEROOT_FILES_SHOWN PREFIX/share/nimbleroot)
endif()

install(TARGETS nimbleroot RUNTIME DESTINATION ${NIMBLEROOT_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets DESTINATION ${NIMBLEROOT_SHARE})
# The guide the Guide button opens, beside the assets; a build without one installs none.
install(DIRECTORY ${CMAKE_BINARY_DIR}/guide DESTINATION ${NIMBLEROOT_SHARE} OPTIONAL)

# The game measures and draws its texts with DejaVu Sans; an installed game carries its own.
find_file(NIMBLEROOT_FONT_REGULAR DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu
          NO_DEFAULT_PATH)
find_file(NIMBLEROOT_FONT_BOLD DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu
          NO_DEFAULT_PATH)
if(NIMBLEROOT_INSTALL_FONTS AND NIMBLEROOT_FONT_REGULAR AND NIMBLEROOT_FONT_BOLD)
  install(FILES ${NIMBLEROOT_FONT_REGULAR} ${NIMBLEROOT_FONT_BOLD}
          DESTINATION ${NIMBLEROOT_SHARE}/fonts)
elseif(NIMBLEROOT_INSTALL_FONTS)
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
