list(APPEND QV_PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Trace.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Exit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileSizeLimit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Heap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResultName.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Encoding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageQueue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrameHooks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Paths.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Folders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InstalledWorld.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/Headless.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/Clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/Window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/Cursor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/MessageBox.cpp
)
