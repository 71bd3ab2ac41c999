list(APPEND QV_STAGE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/StageScreenKit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageRoulette.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageBonus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageResults.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageQuestion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageGift.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageShop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StagePartnerChoice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageProfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageHairstyle.cpp
)
