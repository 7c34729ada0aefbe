# Helpers that turn a source folder into a library or a test executable.

# Sources are found by glob so that adding a class is adding its two files.
function(bedlock_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(bedlock_add_game_library name)
  bedlock_sources(files ${ARGN})
  if(NOT files)
    # A library needs one source while its folders are still empty.
    set(files ${CMAKE_BINARY_DIR}/generated/empty_${name}.cpp)
    file(WRITE ${files} "// Placeholder while the game folders hold no sources.\n")
  endif()
  add_library(${name} STATIC ${files})
  target_link_libraries(${name} PUBLIC bedlock_engine nlohmann_json::nlohmann_json)
endfunction()

# One test executable per source area; every gtest case becomes a CTest test with the label.
function(bedlock_add_tests name label)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
  bedlock_sources(files ${ARG_DIRS})
  if(NOT files)
    return()
  endif()
  add_executable(${name} ${files})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} bedlock_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  # Fallback for running a test binary by hand, outside the presets' environment.
  target_compile_definitions(${name} PRIVATE BEDLOCK_TEST_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
  # The environment (dummy SDL drivers, content and build folders) comes from the test presets:
  # discovery passes only the first variable of a list through.
  gtest_discover_tests(${name} PROPERTIES LABELS ${label} DISCOVERY_TIMEOUT 60)
endfunction()
