# The real program started where no display can be reached (no DISPLAY, no Wayland) or on a video
# driver without one: a fatal report that no display was found and exit code 1, never a run
# without a window. The sample world is there, so the report is about the display only.
include(${CMAKE_CURRENT_LIST_DIR}/FreshSampleWorld.cmake)
foreach(driver "" offscreen dummy)
  set(environment --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy)
  if(driver)
    list(APPEND environment SDL_VIDEODRIVER=${driver})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${GAME} WORKING_DIRECTORY ${WORK}/world
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT code EQUAL 1)
    message(FATAL_ERROR "driver '${driver}': the game exited with '${code}', expected 1\n${out}\n${err}")
  endif()
  if(NOT err MATCHES "no display was found")
    message(FATAL_ERROR "driver '${driver}': the report does not say that no display was found:\n${err}")
  endif()
endforeach()
