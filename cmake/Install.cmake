# Installation in the places a Linux desktop looks (the executable under games/, its data under
# share/games/squadfire, as the top CMakeLists.txt sets), and a Debian package of the same tree
# (`cpack -G DEB`).

install(TARGETS squadfire squadfire-window RUNTIME DESTINATION ${SQUADFIRE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${SQUADFIRE_INSTALL_DATADIR}/assets
  PATTERN .gitkeep EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION share/icons)

configure_file(packaging/squadfire.desktop.in ${SQUADFIRE_APP_ID}.desktop @ONLY)
configure_file(packaging/squadfire.metainfo.xml.in ${SQUADFIRE_APP_ID}.metainfo.xml @ONLY)
configure_file(packaging/squadfire.6.in squadfire.6 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${SQUADFIRE_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/${SQUADFIRE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
# Debian keeps manual pages compressed; -n leaves out the time stamp so builds are reproducible.
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT squadfire.6.gz
  COMMAND ${GZIP} -9 -n -c squadfire.6 > squadfire.6.gz
  DEPENDS ${CMAKE_BINARY_DIR}/squadfire.6)
add_custom_target(squadfire_manual ALL DEPENDS squadfire.6.gz)
install(FILES ${CMAKE_BINARY_DIR}/squadfire.6.gz DESTINATION share/man/man6)

set(CPACK_PACKAGE_NAME squadfire)
set(CPACK_PACKAGE_VENDOR "squadfire developers")
set(CPACK_PACKAGE_CONTACT "squadfire developers <dev@squadfire.local>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player first-person shooter")
set(CPACK_PACKAGE_DESCRIPTION
    "Pick a mode, an environment and a level, a weapon, a team-mate, grenades and medic kits, and fight waves of enemy soldiers against the level clock.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the executable links, as Debian's own tool reads them from it; the font and libcurl
# are found at run time, so they are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libcurl4")
include(CPack)
