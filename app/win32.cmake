# The Windows side of the game, Windows only:
# - kybeappdessin: the layers and the drawing of the grid, the rule pages, the
#   paint hooks and the drawing devices;
# - kybewin: the game window, its procedure and handlers, the button column,
#   the cursors, the window's placing and shape (every other *_win32.cpp);
# - the program KYBE-demo111.exe (WinMain), always built under that name:
#   started under another name it copies itself to it and restarts.
if(NOT WIN32)
  return()
endif()

set(kybedessin_srcs
  ${CMAKE_CURRENT_LIST_DIR}/kydessin_fond_win32.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kydessin_avant_win32.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kydessin_traits_win32.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kydessin_reprise_win32.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kyregles_win32.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kypeinture_win32.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kydevices_win32.cpp)
add_library(kybeappdessin STATIC ${kybedessin_srcs})
target_link_libraries(kybeappdessin PUBLIC kybeapp kybedraw gdi32 user32)
kybe_warnings(kybeappdessin)

# The illustrations and the icon (target kyberesources).
if(NOT TARGET kyberesources)
  add_subdirectory(${CMAKE_SOURCE_DIR}/resources ${CMAKE_BINARY_DIR}/resources)
endif()

file(GLOB kybewin_srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*_win32.cpp")
list(REMOVE_ITEM kybewin_srcs ${kybedessin_srcs} "${CMAKE_CURRENT_LIST_DIR}/kymain_win32.cpp")
add_library(kybewin STATIC ${kybewin_srcs})
target_include_directories(kybewin PUBLIC "${CMAKE_CURRENT_LIST_DIR}")
target_link_libraries(kybewin PUBLIC kybeappdessin kybeapp kybedraw hvutil gdi32 user32 kernel32)
if(TARGET kybegrid)
  target_link_libraries(kybewin PUBLIC kybegrid)
endif()
kybe_warnings(kybewin)

add_executable(KYBE-demo111 WIN32 "${CMAKE_CURRENT_LIST_DIR}/kymain_win32.cpp")
set_target_properties(KYBE-demo111 PROPERTIES OUTPUT_NAME KYBE-demo111)
# The drawing and the window side call each other: both libraries twice.
target_link_libraries(KYBE-demo111 PRIVATE kybewin kybeappdessin kybewin kyberesources)
kybe_warnings(KYBE-demo111)
# The shipped file carries no symbols (the win-debug build keeps them).
target_link_options(KYBE-demo111 PRIVATE $<$<CONFIG:Release>:-s>)
