# Installs the build into a scratch root (DESTDIR) and plays the installed game there, headless, from
# another working folder: the installed executable must find its shipped files from its own place.
#   BINARY_DIR  the build tree       WORKDIR  the scratch folder (emptied first)
#   APP_ID      the desktop id       VERSION  the project's version
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}/elsewhere")
set(root "${WORKDIR}/root")

function(must)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${ARGN}\nexited with ${code}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

set(ENV{DESTDIR} "${root}")
must(${CMAKE_COMMAND} --install "${BINARY_DIR}" --prefix /usr)
unset(ENV{DESTDIR})

set(expected
  usr/games/squadfire
  usr/share/games/squadfire/assets/scenes/MainMenu.json
  usr/share/games/squadfire/assets/text/AdsData.json
  usr/share/applications/${APP_ID}.desktop
  usr/share/metainfo/${APP_ID}.metainfo.xml
  usr/share/man/man6/squadfire.6.gz)
foreach(size 16 24 32 48 64 128 256 512)
  list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS "${root}/${file}")
    message(FATAL_ERROR "the installation lacks /${file}")
  endif()
endforeach()
if(EXISTS "${root}/usr/games/assets")
  message(FATAL_ERROR "shipped files belong under /usr/share/games, not beside the executable")
endif()

# The desktop's own checkers read the entry and the metainfo as a software centre would.
must(desktop-file-validate "${root}/usr/share/applications/${APP_ID}.desktop")
must(appstreamcli validate --no-net --pedantic "${root}/usr/share/metainfo/${APP_ID}.metainfo.xml")
must(man --warnings -E UTF-8 -l "${root}/usr/share/man/man6/squadfire.6.gz")
# groff's own complaints only: a container without locales may add notes of its own.
if(err MATCHES "warning|error")
  message(FATAL_ERROR "the manual page has faults:\n${err}")
endif()

set(game "${root}/usr/games/squadfire")
must("${game}" --version)
if(NOT out STREQUAL "com.kesto.squadfire ${VERSION}\n")
  message(FATAL_ERROR "--version printed \"${out}\"")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env XDG_STATE_HOME=${WORKDIR}/state XDG_CACHE_HOME=${WORKDIR}/cache
          "${game}" --headless --scene MainMenu --seconds 1 --trace --profile "${WORKDIR}/profile.db"
          --config-server http://127.0.0.1:1/
  WORKING_DIRECTORY "${WORKDIR}/elsewhere"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out MATCHES "\\] scene: MainMenu\n" OR NOT out MATCHES "\\] quit: ")
  message(FATAL_ERROR "the installed game exited with ${code}:\n${out}${err}")
endif()
