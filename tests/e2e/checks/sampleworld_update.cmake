# The sample world written again over a world a player has used: --update writes nothing while the
# world's stamp is this writer's, and a world written by another build is written anew, keeping the
# settings file, the photo album and the saves folder exactly as the player left them.
file(REMOVE_RECURSE ${WORK})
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

write_world(--update ${world})
if(NOT EXISTS ${world}/sampleworld.stamp OR NOT EXISTS ${world}/item.dat)
  message(FATAL_ERROR "no sample world written into an empty folder")
endif()
# The player turns the music off, gets a photo and saves.
file(APPEND ${world}/Tevrin.ini "MusicVolumn=0")
file(WRITE ${world}/photo.dat "the player's album")
file(WRITE ${world}/Saves/Save0001.sav "a save")
file(REMOVE ${world}/item.dat)

# Up to date: nothing is written at all.
write_world(--update ${world})
if(NOT out MATCHES "up to date" OR EXISTS ${world}/item.dat)
  message(FATAL_ERROR "an up-to-date world was written again:\n${out}")
endif()
expect_player_files("up to date")

# Written by another build: written anew around the player's files.
file(WRITE ${world}/sampleworld.stamp "qv-sampleworld 0000000000000000\n")
write_world(--update ${world})
if(NOT EXISTS ${world}/item.dat)
  message(FATAL_ERROR "a world of another writer was not written again")
endif()
expect_player_files("another writer")
file(READ ${world}/sampleworld.stamp stamp)
if(stamp MATCHES "0000000000000000" OR EXISTS ${world}/.sampleworld-new)
  message(FATAL_ERROR "the new stamp or the staging folder is wrong: '${stamp}'")
endif()

# Without --update the world is always written, still around the player's files.
write_world(${world})
expect_player_files("plain write")
