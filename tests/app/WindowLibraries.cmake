# The headless executable must not need the window's libraries (SDL2, its mixer and text, fontconfig,
# GL, libpng) nor libcurl, which is opened when a request is made: a headless run would load them all,
# and what they pull in, at start. The window's executable needs SDL2, which
# shows that the check reads what it looks for.
function(needed_libraries executable out)
  execute_process(COMMAND readelf -d ${executable} OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "readelf -d ${executable} failed")
  endif()
  string(REGEX MATCHALL "Shared library: \\[[^]]+\\]" needed "${dynamic}")
  set(${out} "${needed}" PARENT_SCOPE)
endfunction()

needed_libraries(${HEADLESS} headless)
foreach(library SDL2 SDL2_ttf SDL2_mixer fontconfig GL GLESv2 EGL png16 curl)
  if(headless MATCHES "\\[lib${library}[-.]")
    message(FATAL_ERROR "${HEADLESS} needs lib${library}: ${headless}")
  endif()
endforeach()
needed_libraries(${WINDOW} window)
if(NOT window MATCHES "\\[libSDL2-2")
  message(FATAL_ERROR "${WINDOW} does not need libSDL2: ${window}")
endif()
