# Compiler flags shared by every target of the project.
add_library(bedlock_flags INTERFACE)
target_compile_options(bedlock_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough
  -Wno-missing-field-initializers)
if(BEDLOCK_WERROR)
  target_compile_options(bedlock_flags INTERFACE -Werror)
endif()
if(BEDLOCK_SANITIZE)
  target_compile_options(bedlock_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(bedlock_flags INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(bedlock_flags INTERFACE ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
