# The Windows tests of the toolkit carry a run-length-encoded bitmap resource,
# made at build time by our own generator (built for the build machine) and
# compiled into the test program.
if(WIN32 AND TARGET draw_tests)
  find_program(KYBE_HOST_CXX NAMES c++ g++ REQUIRED)
  set(gendir "${CMAKE_CURRENT_BINARY_DIR}/drawres")
  set(gen "${gendir}/mkbmprle8")
  set(gensrc "${CMAKE_SOURCE_DIR}/tools/mkbmprle8.cpp")
  file(MAKE_DIRECTORY "${gendir}")
  file(WRITE "${gendir}/drawtests.rc" "1 BITMAP \"quadrants.bmp\"\n")
  add_custom_command(OUTPUT "${gen}"
    COMMAND "${KYBE_HOST_CXX}" -std=c++17 -O2 -Wall -Wextra -Werror -o "${gen}" "${gensrc}"
    DEPENDS "${gensrc}" VERBATIM)
  add_custom_command(OUTPUT "${gendir}/quadrants.bmp"
    COMMAND "${gen}" "${gendir}/quadrants.bmp"
    DEPENDS "${gen}" VERBATIM)
  add_custom_command(OUTPUT "${gendir}/drawtests_rc.o"
    COMMAND "${CMAKE_RC_COMPILER}" -O coff -I "${gendir}" -i "${gendir}/drawtests.rc"
            -o "${gendir}/drawtests_rc.o"
    DEPENDS "${gendir}/quadrants.bmp" "${gendir}/drawtests.rc" VERBATIM)
  set_source_files_properties("${gendir}/drawtests_rc.o" PROPERTIES EXTERNAL_OBJECT TRUE
                              GENERATED TRUE)
  target_sources(draw_tests PRIVATE "${gendir}/drawtests_rc.o")
endif()

# The start-up window made twice in one process: its class is
# registered already the second time, which must not end the program.
if(WIN32 AND TARGET draw_tests)
  add_test(NAME draw_tests.twice
           COMMAND draw_tests --gtest_repeat=2
                   --gtest_filter=FenDemarrage.*)
  # A program that ends early with code 0 must not pass: the second round has
  # to reach its summary.
  # Both runs open windows and read the screen: never at the same time.
  set_tests_properties(draw_tests.wine draw_tests.twice PROPERTIES RESOURCE_LOCK affichage)
  set_tests_properties(draw_tests.twice PROPERTIES TIMEOUT 300
                       PASS_REGULAR_EXPRESSION "iteration 2.*\\[  PASSED  \\]"
                       FAIL_REGULAR_EXPRESSION "FAILED")
endif()
