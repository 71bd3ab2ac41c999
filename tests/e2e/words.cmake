# The port's own words: the catalogs complete in both languages, the terminal answered in the
# terminal, failures in plain words, and the game's boxes in Chinese whatever the locale.
# The zh_TW.UTF-8 locale, written once per run into the build tree (LOCPATH), so that the checks
# need no locale generated on the machine.
set(QV_ZH_LOCPATH ${CMAKE_BINARY_DIR}/locale-for-checks)
add_test(NAME locale.ZhTwWrittenForTheRun COMMAND sh -c
  "rm -rf '${QV_ZH_LOCPATH}' && mkdir -p '${QV_ZH_LOCPATH}' && localedef -i zh_TW -f UTF-8 '${QV_ZH_LOCPATH}/zh_TW.UTF-8'")
set_tests_properties(locale.ZhTwWrittenForTheRun PROPERTIES FIXTURES_SETUP qv_zh_locale TIMEOUT 120)

add_test(NAME catalogs.EveryWordInBothLanguages
  COMMAND sh ${CMAKE_SOURCE_DIR}/tests/platform/catalogs_check.sh ${CMAKE_SOURCE_DIR}
    ${CMAKE_CURRENT_BINARY_DIR}/catalogs-check)
set_tests_properties(catalogs.EveryWordInBothLanguages PROPERTIES TIMEOUT 60)

if(TARGET quorvane)
  add_test(NAME quorvane.TheTerminalIsAnsweredInTheTerminal
    COMMAND python3 -B ${CMAKE_CURRENT_LIST_DIR}/checks/terminal_answers.py $<TARGET_FILE:quorvane>
      ${CMAKE_CURRENT_BINARY_DIR}/terminal-answers ${QV_ZH_LOCPATH})
  set_tests_properties(quorvane.TheTerminalIsAnsweredInTheTerminal PROPERTIES TIMEOUT 120
    FIXTURES_REQUIRED qv_zh_locale)
endif()
if(TARGET quorvane AND TARGET qvplay)
  add_test(NAME quorvane.FailuresInPlainWords
    COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/checks/plain_failures.py $<TARGET_FILE:quorvane>
      $<TARGET_FILE:qvplay> ${CMAKE_CURRENT_BINARY_DIR}/plain-failures ${QV_ZH_LOCPATH})
  set_tests_properties(quorvane.FailuresInPlainWords PROPERTIES TIMEOUT 240 FIXTURES_REQUIRED qv_zh_locale)
endif()
if(TARGET qvplay AND TARGET qv-sampleworld)
  qv_add_qvplay_check(qvplay.TheGamesBoxesSpeakChineseInEveryLocale SCRIPT qvplay_words_box.cmake WORK qvplay-words-box
    DEFINES -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld> -DSHOTS=$<TARGET_FILE:e2e_screen_shots>
      -DINPUTS=${CMAKE_CURRENT_LIST_DIR}/ingame -DLOCPATH=${QV_ZH_LOCPATH}
    TIMEOUT 300 ENVIRONMENT SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy PROPERTIES FIXTURES_REQUIRED qv_zh_locale)
endif()
# A failed start from the desktop in the system log: the game in a mount namespace whose /dev/log
# is the check's own socket (root only: skipped without it).
if(TARGET quorvane)
  add_test(NAME quorvane.AFailedStartFromTheDesktopIsInTheSystemLog
    COMMAND python3 -B ${CMAKE_CURRENT_LIST_DIR}/checks/system_log.py $<TARGET_FILE:quorvane>
      ${CMAKE_CURRENT_BINARY_DIR}/system-log)
  set_tests_properties(quorvane.AFailedStartFromTheDesktopIsInTheSystemLog PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)
endif()
