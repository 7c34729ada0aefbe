# Compiler flags shared by every target of the project.
add_library(bedlock_flags INTERFACE)
target_compile_options(bedlock_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough
  -Wno-missing-field-initializers)
# g++ 12 at -O2 and above reports string concatenation inside the standard library as overlapping
# copies (a false positive of that release), which would bury real warnings of an optimised build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(bedlock_flags INTERFACE -Wno-restrict)
endif()
if(BEDLOCK_WERROR)
  target_compile_options(bedlock_flags INTERFACE -Werror)
endif()
if(BEDLOCK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "BEDLOCK_FUZZ needs clang (libFuzzer); use the fuzz preset (make fuzz)")
  endif()
  # Every library is instrumented for coverage; only the fuzz targets link libFuzzer's main.
  target_compile_options(bedlock_flags INTERFACE -fsanitize=fuzzer-no-link)
endif()
if(BEDLOCK_SANITIZE OR BEDLOCK_FUZZ)
  target_compile_options(bedlock_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(bedlock_flags INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(bedlock_flags INTERFACE ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
