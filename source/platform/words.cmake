# The port's own words: the catalogs of po/ compiled (msgfmt --check) into the build tree's
# locale/LANG/LC_MESSAGES/quorvane.mo, which the program finds there when run from the build and
# beside it when installed; the zh_TW catalog is also built into the program for the game's screens.
find_program(QV_MSGFMT msgfmt REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(QV_CATALOG_LANGUAGES zh_TW en)
set(QV_LOCALE_DIR ${CMAKE_BINARY_DIR}/locale)
set(_qv_catalogs "")
foreach(lang IN LISTS QV_CATALOG_LANGUAGES)
  set(_qv_mo ${QV_LOCALE_DIR}/${lang}/LC_MESSAGES/quorvane.mo)
  add_custom_command(OUTPUT ${_qv_mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QV_LOCALE_DIR}/${lang}/LC_MESSAGES
    COMMAND ${QV_MSGFMT} --check -o ${_qv_mo} ${CMAKE_SOURCE_DIR}/po/${lang}.po
    DEPENDS ${CMAKE_SOURCE_DIR}/po/${lang}.po
    COMMENT "Compiling the ${lang} catalog")
  list(APPEND _qv_catalogs ${_qv_mo})
endforeach()
# Named with its folder, as every include of the project is: generated/platform/.
set(_qv_words_dir ${CMAKE_BINARY_DIR}/generated/platform)
add_custom_command(OUTPUT ${_qv_words_dir}/GameWordsTable.inc
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_qv_words_dir}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/po/CatalogTable.py ${CMAKE_SOURCE_DIR}/po/zh_TW.po
          ${_qv_words_dir}/GameWordsTable.inc
  DEPENDS ${CMAKE_SOURCE_DIR}/po/zh_TW.po ${CMAKE_SOURCE_DIR}/po/CatalogTable.py
  COMMENT "Building the zh_TW catalog into the program")
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/Words.cpp APPEND PROPERTY INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/generated)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/Words.cpp APPEND PROPERTY OBJECT_DEPENDS
  ${_qv_words_dir}/GameWordsTable.inc)
list(APPEND QV_PLATFORM_SOURCES ${CMAKE_CURRENT_LIST_DIR}/Words.cpp)
# Built with the platform library (once the library exists: the fragments come first).
add_custom_target(qv_catalogs ALL DEPENDS ${_qv_catalogs} ${_qv_words_dir}/GameWordsTable.inc)
cmake_language(DEFER CALL add_dependencies qv_platform qv_catalogs)

# po/quorvane.pot again from the sources, after words were added or changed (then msgmerge each
# catalog with it and translate what is new): cmake --build BUILD --target qv_update_pot
find_program(QV_XGETTEXT xgettext)
if(QV_XGETTEXT)
  add_custom_target(qv_update_pot
    COMMAND sh ${CMAKE_SOURCE_DIR}/po/update-pot.sh ${QV_XGETTEXT}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} VERBATIM)
endif()
