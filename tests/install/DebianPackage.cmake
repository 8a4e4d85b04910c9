# Builds the Debian package of the build tree and reads it back: its dependencies are the Debian
# packages of the libraries the executable links, and it holds the installed tree.
#   BINARY_DIR  the build tree       WORKDIR  the scratch folder (emptied first)
#   APP_ID      the desktop id       CPACK    the cpack of this CMake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")

execute_process(COMMAND "${CPACK}" -G DEB -B "${WORKDIR}" --config "${BINARY_DIR}/CPackConfig.cmake"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB package "${WORKDIR}/squadfire_*.deb")
if(NOT code EQUAL 0 OR NOT package)
  message(FATAL_ERROR "cpack exited with ${code}:\n${out}${err}")
endif()

execute_process(COMMAND dpkg-deb -f "${package}" Depends OUTPUT_VARIABLE depends)
foreach(dependency fonts-dejavu-core libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libfontconfig1
                   libpng16-16 libcurl4 libsqlite3-0 libstdc\\+\\+6 libc6)
  if(NOT depends MATCHES "(^|, )${dependency}( |,|\n|$)")
    message(FATAL_ERROR "the package does not depend on ${dependency}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb -c "${package}" OUTPUT_VARIABLE contents)
foreach(file usr/games/squadfire usr/share/games/squadfire/assets/scenes/Splash.json
             usr/share/applications/${APP_ID}.desktop usr/share/metainfo/${APP_ID}.metainfo.xml
             usr/share/icons/hicolor/256x256/apps/${APP_ID}.png usr/share/man/man6/squadfire.6.gz)
  string(REPLACE "+" "\\+" pattern "${file}")
  if(NOT contents MATCHES " \\./${pattern}\n")
    message(FATAL_ERROR "the package lacks /${file}")
  endif()
endforeach()
