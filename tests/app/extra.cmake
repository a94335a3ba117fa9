# The Windows tests of the game's drawing link its window side and the
# program's resources (the rule-page illustrations).
if(WIN32 AND TARGET app_tests AND TARGET kybeappdessin)
  target_link_libraries(app_tests PRIVATE kybeappdessin kyberesources)
endif()
