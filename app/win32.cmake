# The window side of the game's drawing: the layers and the drawing of the
# grid, the rule pages, the paint hooks and the drawing devices. Windows only;
# the program and the Windows tests link it.
if(NOT WIN32)
  return()
endif()

add_library(kybeappdessin STATIC
  ${CMAKE_CURRENT_LIST_DIR}/kydessin_fond_win32.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kydessin_avant_win32.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kyregles_win32.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kypeinture_win32.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kydevices_win32.cpp)
target_link_libraries(kybeappdessin PUBLIC kybeapp kybedraw gdi32 user32)
kybe_warnings(kybeappdessin)

# The illustrations and the icon (target kyberesources).
if(NOT TARGET kyberesources)
  add_subdirectory(${CMAKE_SOURCE_DIR}/resources ${CMAKE_BINARY_DIR}/resources)
endif()
