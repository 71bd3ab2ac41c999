# The in-game screens through qvplay on the sample world, with scripted input only: a new game of
# one human and one computer opens the panel's item bag (the date card used through the date
# choice), the status pages and the system menu (the music one step up, slot 3 saved, after a first
# run whose save of slot 3 fails); a game of
# three shows the status of the second and the third member; a run loads slot 3 from the title;
# another refuses a damaged slot 4; a last one buys an outfit at a clothes stall and wears it from
# the bag, and its world summary must show it worn. The trace must show the save and the load with
# ok, and the refusal; each
# screenshot must show its screen as the input left it (judged by SHOTS,
# ingame_menus_shot_test.cpp) and stays in WORK for a person to look at.
# Each PART is a case of its own: save (the failed save, then slot 3 saved), load (the same two runs,
# the second stopped once slot 3 is written, then the load of slot 3 and the refused slot 4),
# status, outfit and gift (the gift screen and the lost ending). Each part's screenshots are judged
# by the shot tests that look at them.
include(${CMAKE_CURRENT_LIST_DIR}/FreshSampleWorld.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/TraceExpect.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ShotChecks.cmake)

function(run name)
  set(args --data ${WORK}/world --seed 1 --trace ${WORK}/${name}-trace.txt ${ARGN})
  string(REPLACE "@" "${WORK}/${name}-" args "${args}")
  execute_process(COMMAND ${QVPLAY} ${args} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: qvplay exited with ${code}\n${out}\n${err}")
  endif()
  file(READ ${WORK}/${name}-trace.txt trace)
  set(trace "${trace}" PARENT_SCOPE)
endfunction()


function(shots name)
  foreach(shot IN LISTS ARGN)
    if(NOT EXISTS ${WORK}/${name}-${shot}.png)
      message(FATAL_ERROR "${name}: no screenshot ${shot}.png")
    endif()
  endforeach()
endfunction()

# The shot tests NAMES of InGameMenusShot on this part's screenshots.
function(in_game_shots)
  list(TRANSFORM ARGN PREPEND InGameMenusShot.)
  list(JOIN ARGN : filter)
  check_shots(${filter})
endfunction()

# The settings step of the failed run is kept in the settings file, so the save run starts where the
# failed run left the music.
macro(failed)
# First a save that fails: a plain file stands where the saves folder goes, so no save can be
# made in it. The refusal sound and the message box tell the player; the slot stays empty.
if(EXISTS ${WORK}/world/Saves)
  file(RENAME ${WORK}/world/Saves ${WORK}/saves-kept)
endif()
file(WRITE ${WORK}/world/Saves "")
run(failed --new-game hc --step 0.05 --frames 407 --input ${INPUTS}/save.input --shot 406:@box.png)
shots(failed box)
expect(failed "401 sound 8003.wav" "401 save ./Saves/Save0003.sav failed" "401 sound 8005.wav")
if(IS_DIRECTORY ${WORK}/world/Saves OR EXISTS ${WORK}/saves-kept/Save0003.sav)
  message(FATAL_ERROR "failed: slot 3 was written")
endif()
file(REMOVE ${WORK}/world/Saves)
if(EXISTS ${WORK}/saves-kept)
  file(RENAME ${WORK}/saves-kept ${WORK}/world/Saves)
endif()
endmacro()

if(PART STREQUAL "save")
failed()
run(save --new-game hc --step 0.05 --frames 452 --input ${INPUTS}/save.input --shot 120:@opening.png
  --shot 451:@board-message.png --shot 359:@status-profile.png --shot 366:@status-records.png --shot 373:@status-relations.png
  --shot 383:@system-adjust.png --shot 390:@system-music-up.png --shot 406:@system-saved.png
  --shot 420:@bag.png --shot 424:@bag-hovered.png --shot 428:@bag-confirm.png --shot 435:@date-partner.png --shot 442:@date-place.png)
shots(save opening board-message bag bag-hovered bag-confirm date-partner date-place status-profile status-records status-relations
  system-adjust system-music-up system-saved)
# The status pages' tabs and Escape; the system menu, the music step, the save tab, the scroll, the
# slot; the bag, its question (the pick sound), the date made.
expect(save "355 sound 8001.wav" "362 sound 8007.wav" "369 sound 8007.wav" "375 sound 8002.wav"
  "379 sound 8001.wav" "386 sound 8004.wav" "393 sound 8007.wav" "397 sound 8004.wav" "401 sound 8003.wav"
  "401 save ./Saves/Save0003.sav ok" "408 sound 8002.wav" "415 sound 8001.wav" "425 sound 8003.wav"
  "438 sound 8001.wav" "445 sound 8001.wav")
  in_game_shots(TheStatusPagesShowTheirTabTheMemberAndItsValues TheAdjustPageStepsTheMusicSliderUnderTheMouse TheSavePageShowsTheNewSaveOnTheSecondPageOfSlots APageOverTheBoardSetsThePanelBehindItsFrame TheDialoguesBandStandsInFrontOfFiguresAndTheBoard ASaveThatFailsShowsTheMessageBoxAndTheSlotStaysEmpty TheBagAsksBeforeTheDateCardAndTheDateChoiceFollows)
endif()

if(PART STREQUAL "status")
# Three members: the second's and the third's profile, each with its tab lit.
run(status --new-game hcc --step 0.05 --frames 380 --input ${INPUTS}/status.input --shot 366:@second.png
  --shot 373:@third.png)
shots(status second third)
expect(status "355 sound 8001.wav" "361 sound 8003.wav" "368 sound 8003.wav" "375 sound 8002.wav")
  in_game_shots(TheLitMemberTabLeavesTheTypeAndTheStarSignWhole)
endif()

if(PART STREQUAL "load")
# Slot 3 as the save part writes it, the save run stopped after the save. The failed save before it
# leaves only the music's step in the settings file, which neither the slot nor the load pages show.
run(save --new-game hc --step 0.05 --frames 407 --input ${INPUTS}/save.input --shot 406:@system-saved.png)
shots(save system-saved)
expect(save "401 save ./Saves/Save0003.sav ok")

run(load --frames 70 --input ${INPUTS}/load.input --shot 25:@load-page.png --shot 31:@load-scrolled.png
  --shot 38:@load-ask.png --shot 60:@loaded.png)
shots(load load-page load-scrolled load-ask loaded)
expect(load "12 state 3" "21 sound 8001.wav" "29 sound 8004.wav" "34 sound 8003.wav"
  "41 load ./Saves/Save0003.sav ok" "41 request 5" "41 state 5")

# Slot 4: slot 3's save cut short, which the loader refuses. Its row is marked; its load shows the
# message box with the refusal sound, and after the box's OK the menu stays open.
file(COPY_FILE ${WORK}/world/Saves/Save0003.sav ${WORK}/world/Saves/Save0004.sav)
execute_process(COMMAND truncate -s 200 ${WORK}/world/Saves/Save0004.sav RESULT_VARIABLE cut)
if(NOT cut EQUAL 0)
  message(FATAL_ERROR "cannot cut slot 4's save")
endif()
run(refused --frames 60 --input ${INPUTS}/refused.input --shot 31:@marked.png --shot 45:@box.png
  --shot 56:@closed.png)
shots(refused marked box closed)
expect(refused "34 sound 8003.wav" "41 load ./Saves/Save0004.sav failed" "41 sound 8005.wav"
  "51 sound 8001.wav")
if(trace MATCHES "request 5")
  message(FATAL_ERROR "refused: the refused save was taken into a game:\n${trace}")
endif()
  in_game_shots(EverySlotRowSaysItsNumberAndHoldsItsPreviewInside ASlotRowLabelsItsValuesOnlyWhenItHoldsASave TheTitlesLoadPageShowsItsOtherTabsOutOfReach TheLoadPageScrollsWithTheShopsPageButtonsAndAsks ASaveTheLoaderRefusesIsMarkedAndItsLoadShowsTheMessageBox)
endif()

if(PART STREQUAL "outfit")

run(outfit --new-game hc --step 0.125 --frames 1745 --input ${INPUTS}/outfit.input --world @world.txt
  --shot 1714:@bag.png --shot 1721:@ask.png --shot 1740:@worn.png)
shots(outfit bag ask worn)
# The clothes stall's shop, the tracksuit bought there; the bag's outfit tab, its question, and the
# yes that dresses (the outfit's own sound).
expect(outfit "[0-9]+ script 8591" "1505 sound 8003.wav" "1515 sound 8001.wav" "1711 sound 8007.wav"
  "1718 sound 8003.wav" "1725 sound 8001.wav")
file(READ ${WORK}/outfit-world.txt world)
string(REGEX MATCH "slot 0 [^\n]*\n(  [^\n]*\n)*" human "${world}")
if(NOT human MATCHES "\n  outfit 3103\n" OR NOT human MATCHES "\n  items [^\n]* \\[3110\\]\n")
  message(FATAL_ERROR "outfit: the human does not wear the tracksuit with the uniform back in the bag:\n${world}")
endif()

  in_game_shots(AnOutfitFromTheBagIsWornAndTheDollShowsIt)
endif()

if(PART STREQUAL "gift")
# The gift screen on the gifts a new game gives and the music box of the gift counter.
run(gift --new-game hc --step 0.125 --frames 281 --input ${INPUTS}/gift.input --shot 280:@screen.png)
shots(gift screen)
expect(gift "205 script 855")

# The lost ending (the one a chooser gets whose partner cared more for another chooser) is kept in
# the album as the first tab's photo 1: entry 0 of an album that was empty.
file(READ ${WORK}/world/photo.dat before HEX)
run(lost --new-game hc --step 0.125 --frames 240 --input ${INPUTS}/lost.input)
expect(lost "205 script 3655")
file(READ ${WORK}/world/photo.dat album HEX)
if(NOT before MATCHES "^0+$" OR NOT album MATCHES "^ffffffff0+$")
  message(FATAL_ERROR "lost: the album is not entry 0 alone after the lost ending:\n${before}\n${album}")
endif()
  in_game_shots(EachGiftShowsWhatItsNameSays)
endif()
