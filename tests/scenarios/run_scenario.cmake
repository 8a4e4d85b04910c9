# Runs one scenario through the runner: a .scn file, or a folder whose 1.scn, 2.scn ... run one after
# another as separate processes on one profile (what one run leaves, the next finds). A folder's assets/
# subfolder, when there is one, stands in for the shipped files of every run in it.
# Arguments: RUNNER (the executable), SCENARIO (file or folder), WORKDIR (scratch folder of this scenario).
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")

set(assets_option)
if(IS_DIRECTORY "${SCENARIO}")
  file(GLOB scripts "${SCENARIO}/*.scn")
  list(SORT scripts COMPARE NATURAL)
  if(IS_DIRECTORY "${SCENARIO}/assets")
    set(assets_option --assets "${SCENARIO}/assets")
  endif()
else()
  set(scripts "${SCENARIO}")
endif()
if(NOT scripts)
  message(FATAL_ERROR "${SCENARIO}: no scenario file")
endif()

foreach(script ${scripts})
  # A fixed seed makes every run repeatable; the trace is shown only when a run fails.
  execute_process(
    COMMAND "${RUNNER}" --headless --script "${script}" --profile "${WORKDIR}/profile.db" --seed 1 --trace
            ${assets_option}
    RESULT_VARIABLE exit_code
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
  if(NOT exit_code EQUAL 0)
    message(FATAL_ERROR "${script} ended with ${exit_code}\n${output}${errors}")
  endif()
  message(STATUS "${script}: passed")
endforeach()
