# Fails when a C++ source is not formatted as .clang-format says. Runs Debian 12's clang-format (14)
# only: another version formats a few constructs differently.
cmake_policy(SET CMP0009 NEW)
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "clang-format-14 was not found; scripts/install-deps.sh installs it")
endif()
file(GLOB_RECURSE sources LIST_DIRECTORIES false
  ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h
  ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h
  ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/bench/*.h
  ${SOURCE_DIR}/fuzz/*.cpp ${SOURCE_DIR}/fuzz/*.h
  ${SOURCE_DIR}/tools/*.cpp ${SOURCE_DIR}/tools/*.h)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
  RESULT_VARIABLE result ERROR_VARIABLE problems)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${problems}\nFormat with: clang-format-14 -i <file>")
endif()
