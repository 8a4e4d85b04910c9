# Runs one scenario through the runner in a fresh work folder; fails unless every run exits with 0.
#   RUNNER    the squadfire executable
#   SCENARIO  a .scn file, or a folder of 1.scn, 2.scn, ... run in order against one profile
#   WORKDIR   the work folder (emptied first); the profile is WORKDIR/profile.db
#   FIXTURES  tests/fixtures, written @FIXTURES@ in the scripts' "#!" lines
# A script whose first line is "#! --option value ..." gets those extra runner arguments.
# Unless a script names its own, the configuration server is a closed loopback port: scenarios never
# reach the network and run on the shipped configuration files.

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")

if(IS_DIRECTORY "${SCENARIO}")
  set(steps "")
  set(step 1)
  while(EXISTS "${SCENARIO}/${step}.scn")
    list(APPEND steps "${SCENARIO}/${step}.scn")
    math(EXPR step "${step} + 1")
  endwhile()
  # A gap in the numbering would silently skip the steps after it.
  file(GLOB present "${SCENARIO}/*.scn")
  list(LENGTH present presentCount)
  list(LENGTH steps stepCount)
  if(NOT presentCount EQUAL stepCount)
    message(FATAL_ERROR "${SCENARIO}: steps must be numbered 1.scn, 2.scn, ... without gaps")
  endif()
else()
  set(steps "${SCENARIO}")
endif()

foreach(script IN LISTS steps)
  # The runner skips a UTF-8 byte-order mark at a script's start; so does the "#!" line's reader.
  file(READ "${script}" start LIMIT 3 HEX)
  set(offset 0)
  if(start STREQUAL "efbbbf")
    set(offset 3)
  endif()
  file(READ "${script}" text OFFSET ${offset} LIMIT 4096)
  string(REGEX MATCH "^#![^\r\n]*" bang "${text}")
  set(extra "")
  if(bang)
    string(SUBSTRING "${bang}" 2 -1 options)
    string(REPLACE "@FIXTURES@" "${FIXTURES}" options "${options}")
    separate_arguments(extra UNIX_COMMAND "${options}")
  endif()
  if(NOT extra MATCHES "--config-server")
    list(APPEND extra --config-server http://127.0.0.1:1/)
  endif()
  string(JOIN " " shown ${extra})
  message(STATUS "squadfire --headless --script ${script} --profile ${WORKDIR}/profile.db --trace ${shown}")
  execute_process(
    COMMAND "${RUNNER}" --headless --script "${script}" --profile "${WORKDIR}/profile.db" --trace ${extra}
    WORKING_DIRECTORY "${WORKDIR}"
    RESULT_VARIABLE exitCode)
  if(NOT exitCode EQUAL 0)
    message(FATAL_ERROR "${script}: the runner exited with ${exitCode}")
  endif()
endforeach()
