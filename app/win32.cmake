# The window side of the game and the program itself: the Windows-only
# library of the *_win32.cpp sources of app/ and the executable, always named
# KYBE-demo111.exe (started under another name it copies itself to that name
# and restarts).
if(NOT WIN32)
  return()
endif()

file(GLOB kybewin_srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*_win32.cpp")
# Stand-ins of the grid drawing, used only while no other source provides it.
set(kybe_provisoire "${CMAKE_CURRENT_SOURCE_DIR}/kydessin_provisoire_win32.cpp")
list(REMOVE_ITEM kybewin_srcs "${kybe_provisoire}")
set(kybe_dessin_present OFF)
foreach(src ${kybewin_srcs})
  file(STRINGS "${src}" hit REGEX "^void dessingrifin\\(")
  if(hit)
    set(kybe_dessin_present ON)
  endif()
endforeach()
if(NOT kybe_dessin_present AND EXISTS "${kybe_provisoire}")
  list(APPEND kybewin_srcs "${kybe_provisoire}")
endif()

# WinMain lives in the executable, the rest of the window side in kybewin.
list(REMOVE_ITEM kybewin_srcs "${CMAKE_CURRENT_SOURCE_DIR}/kymain_win32.cpp")
add_library(kybewin STATIC ${kybewin_srcs})
target_include_directories(kybewin PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(kybewin PUBLIC kybeapp kybedraw hvutil gdi32 user32 kernel32)
if(TARGET kybegrid)
  target_link_libraries(kybewin PUBLIC kybegrid)
endif()
kybe_warnings(kybewin)

add_executable(KYBE-demo111 WIN32 "${CMAKE_CURRENT_SOURCE_DIR}/kymain_win32.cpp")
set_target_properties(KYBE-demo111 PROPERTIES OUTPUT_NAME KYBE-demo111)
target_link_libraries(KYBE-demo111 PRIVATE kybewin)
if(TARGET kyberesources)
  target_link_libraries(KYBE-demo111 PRIVATE kyberesources)
endif()
kybe_warnings(KYBE-demo111)
