# The sample world written again over a world a player has used, keeping the settings file, the
# photo album and the saves folder exactly as the player left them. PART=update: --update writes
# nothing while the world's stamp is this writer's, and writes a world of another build anew.
# PART=plain: without --update the world is always written. Each part starts from a copy of the
# world the run wrote once (FreshSampleWorld.cmake); the writes over it are --only-data, which go
# through the same staging and keeping as a whole world but leave out the pictures (most of a
# write's time and memory). The whole world is the fixture's write into an empty folder.
include(${CMAKE_CURRENT_LIST_DIR}/FreshSampleWorld.cmake)
set(world ${WORK}/world)

function(write_world)
  execute_process(COMMAND ${SAMPLEWORLD} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "qv-sampleworld ${ARGN} exited with ${code}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

function(expect_player_files what)
  file(READ ${world}/Tevrin.ini settings HEX)
  file(READ ${world}/photo.dat album)
  if(NOT settings MATCHES "4d75736963566f6c756d6e3d30$" OR NOT album STREQUAL "the player's album")
    message(FATAL_ERROR "${what}: the settings file or the album was overwritten")
  endif()
  if(NOT EXISTS ${world}/Saves/Save0001.sav)
    message(FATAL_ERROR "${what}: the saves folder was overwritten")
  endif()
endfunction()

if(NOT EXISTS ${world}/sampleworld.stamp OR NOT EXISTS ${world}/item.dat)
  message(FATAL_ERROR "the sample world has no stamp or no item.dat")
endif()
# The player turns the music off, gets a photo and saves.
file(APPEND ${world}/Tevrin.ini "MusicVolumn=0")
file(WRITE ${world}/photo.dat "the player's album")
file(WRITE ${world}/Saves/Save0001.sav "a save")
file(REMOVE ${world}/item.dat)

if(PART STREQUAL "update")
  # Up to date: nothing is written at all.
  write_world(--update ${world})
  if(NOT out MATCHES "up to date" OR EXISTS ${world}/item.dat)
    message(FATAL_ERROR "an up-to-date world was written again:\n${out}")
  endif()
  expect_player_files("up to date")

  # Written by another build: written anew around the player's files.
  file(WRITE ${world}/sampleworld.stamp "qv-sampleworld 0000000000000000\n")
  write_world(--update --only-data ${world})
  if(NOT EXISTS ${world}/item.dat)
    message(FATAL_ERROR "a world of another writer was not written again")
  endif()
  expect_player_files("another writer")
  file(READ ${world}/sampleworld.stamp stamp)
  if(stamp MATCHES "0000000000000000" OR EXISTS ${world}/.sampleworld-new)
    message(FATAL_ERROR "the new stamp or the staging folder is wrong: '${stamp}'")
  endif()
elseif(PART STREQUAL "plain")
  # Without --update the world is always written, even over its own stamp, still around the
  # player's files.
  write_world(--only-data ${world})
  if(NOT EXISTS ${world}/item.dat)
    message(FATAL_ERROR "a plain write did not write the world")
  endif()
  expect_player_files("plain write")
else()
  message(FATAL_ERROR "PART must be update or plain, not '${PART}'")
endif()
file(REMOVE_RECURSE ${WORK})
