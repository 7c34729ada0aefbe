# Debian packages the build needs; tools/setup-deps installs them on a fresh machine.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
# SDL2_image's version file is a template that was never filled in, so asking for a version fails.
find_package(SDL2_image REQUIRED CONFIG)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
# Only the level-sheet authoring tool fetches over the network; the browser build has no such tool.
if(NOT EMSCRIPTEN)
  find_package(CURL REQUIRED)
endif()
find_package(Threads REQUIRED)
# LZ4 (liblz4-dev) decodes the atlas pages' quick-loading form at start.
find_package(PkgConfig REQUIRED)
pkg_check_modules(BEDLOCK_LZ4 REQUIRED IMPORTED_TARGET liblz4)
if(BEDLOCK_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(BEDLOCK_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Static builds of the SDL2 helpers (the browser build's prefix) export only their *-static targets.
foreach(lib SDL2_ttf SDL2_mixer SDL2_image)
  if(NOT TARGET ${lib}::${lib} AND TARGET ${lib}::${lib}-static)
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()

# The SDL2 helper libraries do not link SDL2 itself, so every user goes through this target.
add_library(bedlock_sdl INTERFACE)
target_link_libraries(bedlock_sdl INTERFACE
  SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer SDL2_image::SDL2_image SDL2::SDL2)
