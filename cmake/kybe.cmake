# Shared helpers of the build: warnings for the project's own targets and the
# test-suite definition used by every subsystem's tests.

function(kybe_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(KYBE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A library of the project: every .cpp of its folder, except the platform seam's
# sources, which the folder's CMakeLists adds for the system at hand.
function(kybe_library name folder)
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  list(FILTER srcs EXCLUDE REGEX "_(win32|posix)\\.cpp$")
  add_library(${name} STATIC ${srcs} ${ARGN})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/${folder}")
  kybe_warnings(${name})
endfunction()

if(WIN32)
  # A self-contained Windows program or test: no runtime DLL beside it.
  add_link_options(-static -static-libgcc -static-libstdc++)
endif()
