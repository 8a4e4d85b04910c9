# Runs the indented block of a page's "## Example" section as a scenario, so that the page's example
# is a test and cannot drift from the game.
#   DOC       the page (docs/scenarios.md)
#   RUNNER, WORKDIR, FIXTURES  as for run_scenario.cmake

cmake_minimum_required(VERSION 3.25)

set(heading "\n## Example\n")
file(READ "${DOC}" page)
string(FIND "${page}" "${heading}" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${DOC}: no \"## Example\" section")
endif()
string(LENGTH "${heading}" headingLength)
math(EXPR start "${start} + ${headingLength}")
string(SUBSTRING "${page}" ${start} -1 section)
string(FIND "${section}" "\n## " end)
string(SUBSTRING "${section}" 0 ${end} section)

# The block's lines are the section's lines indented by four spaces; a ";" would split them here.
if(section MATCHES ";")
  message(FATAL_ERROR "${DOC}: the example holds a \";\", which this reader cannot keep")
endif()
string(REGEX MATCHALL "(^|\n)    [^\n]*" lines "${section}")
set(script "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^\n?    " "" line "${line}")
  string(APPEND script "${line}\n")
endforeach()
if(script STREQUAL "")
  message(FATAL_ERROR "${DOC}: the example section holds no indented block")
endif()

set(SCENARIO "${WORKDIR}-script/example.scn")
file(WRITE "${SCENARIO}" "${script}")
include(${CMAKE_CURRENT_LIST_DIR}/run_scenario.cmake)
