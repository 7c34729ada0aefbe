# The browser build (emcmake): compile settings for every target, and the two programs it links.
set(BEDLOCK_WEB_CONTENT_DIR "" CACHE PATH "Content folder made by a native build (web/build.sh passes it)")
set(BEDLOCK_WEB_FONT_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "Folder of DejaVuSans.ttf and DejaVuSans-Bold.ttf")

# The game catches the JSON library's exceptions on broken content; emcc would otherwise abort at the
# first throw. Exceptions in WebAssembly itself are smaller and faster than the JavaScript-based kind.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# Its C++ library files the coroutine types as experimental (engine/Coroutine_Support.h); clang says so
# at every routine.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Links `bedlock` as the page's program and `bedlock_node` as the headless runner under Node; both are
# the same game, so a seed gives the same match in either.
function(bedlock_web_programs)
  if(NOT BEDLOCK_WEB_CONTENT_DIR OR NOT EXISTS "${BEDLOCK_WEB_CONTENT_DIR}/art/atlas.json")
    message(FATAL_ERROR "BEDLOCK_WEB_CONTENT_DIR must name the content folder of a native build "
                        "(with its packed art); web/build.sh makes one")
  endif()
  set(web ${PROJECT_SOURCE_DIR}/web)
  set_target_properties(bedlock PROPERTIES SUFFIX ".js")
  target_link_options(bedlock PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB          # the atlas pages alone decode to several megabytes each
    -lidbfs.js                     # the save folder lives in IndexedDB
    # JS helpers that SDL2's audio needs and that only emscripten's own SDL2 port would add. A file,
    # because CMake turns a '$' on the command line into something emcc cannot read.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/sdl2-js-deps.json"
    "-sEXPORTED_RUNTIME_METHODS=@${web}/runtime-methods.json"
    "SHELL:--pre-js ${web}/bedlock-pre.js"
    "SHELL:--preload-file ${BEDLOCK_WEB_CONTENT_DIR}@/content"
    # The native game finds its fonts in Debian's folder; the page keeps the same paths.
    "SHELL:--preload-file ${BEDLOCK_WEB_FONT_DIR}/DejaVuSans.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    "SHELL:--preload-file ${BEDLOCK_WEB_FONT_DIR}/DejaVuSans-Bold.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
  set_property(TARGET bedlock APPEND PROPERTY LINK_DEPENDS
    ${web}/bedlock-pre.js ${web}/sdl2-js-deps.json ${web}/runtime-methods.json)

  add_executable(bedlock_node main.cpp)
  target_link_libraries(bedlock_node PRIVATE bedlock_app)
  set_target_properties(bedlock_node PROPERTIES SUFFIX ".js")
  target_link_options(bedlock_node PRIVATE
    -sENVIRONMENT=node
    -sNODERAWFS=1                  # the real folders: --content-dir, --replay-input and --data-dir as given
    -sALLOW_MEMORY_GROWTH=1
    -sEXIT_RUNTIME=1               # the exit code of main is the exit code of the process
    -sWASM_ASYNC_COMPILATION=0     # Node 20's fetch cannot load a file path
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/sdl2-js-deps.json")
endfunction()
