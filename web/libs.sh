# web/libs.sh: builds the game's libraries from Debian's source trees into a static prefix with emcmake.
# Sourced by web/build.sh, which sets SRC (apt-get source trees), BLD (build folders), PREFIX and JOBS.
# Emscripten's own ports are never used: they want to download or to write into Debian's frozen cache.
# Each library leaves a stamp in $PREFIX/stamps, so a second `make web` skips what is already built.

web_lib_stamp() { echo "$PREFIX/stamps/$1"; }

# name srcdir cmake-args...: one static CMake build and install, logged under $BLD.
web_cmake_lib() {
  local name=$1 src=$2
  shift 2
  [ -f "$(web_lib_stamp "$name")" ] && return 0
  [ -d "$src" ] || { echo "web: the source tree of $name is missing ($src)" >&2; return 1; }
  echo "web: building $name"
  emcmake cmake -S "$src" -B "$BLD/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
    -DBUILD_SHARED_LIBS=OFF "$@" > "$BLD/$name-configure.log" 2>&1 ||
    { echo "web: configuring $name failed; see $BLD/$name-configure.log" >&2; tail -20 "$BLD/$name-configure.log" >&2; return 1; }
  cmake --build "$BLD/$name" -j"$JOBS" > "$BLD/$name-build.log" 2>&1 ||
    { echo "web: building $name failed; see $BLD/$name-build.log" >&2; grep -m5 -A5 'error' "$BLD/$name-build.log" >&2; return 1; }
  cmake --install "$BLD/$name" > "$BLD/$name-install.log" 2>&1 ||
    { echo "web: installing $name failed; see $BLD/$name-install.log" >&2; return 1; }
  touch "$(web_lib_stamp "$name")"
}

# For the libraries built without CMake: answers 1 when the library is already built (nothing to do),
# 2 when its sources are missing, and 0 with WEB_LIB_SRC and WEB_LIB_BLD set when it is to be built.
web_manual_lib() {
  local name=$1 pattern=$2
  [ -f "$(web_lib_stamp "$name")" ] && return 1
  WEB_LIB_SRC="$(web_src "$pattern")" WEB_LIB_BLD="$BLD/$name"
  [ -d "$WEB_LIB_SRC" ] || { echo "web: the source tree of $name is missing" >&2; return 2; }
  echo "web: building $name"
  mkdir -p "$WEB_LIB_BLD" "$PREFIX/lib" "$PREFIX/include"
}

# The one source tree whose name matches a pattern (the version part is a glob).
web_src() {
  local found=("$SRC"/$1/)
  [ -d "${found[0]}" ] && echo "${found[0]}"
}

# Threads off: the page runs on the browser's main thread like the game does natively.
web_build_sdl2() {
  web_cmake_lib sdl2 "$(web_src 'libsdl2-2.*')" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
}

# Debian's tree has no win32/zlib1.rc (its CMake file fails) and only zconf.h.in: the 15 files are
# compiled directly. Nothing of the game links zlib; SDL2_image's installed config asks for it.
web_build_zlib() {
  web_manual_lib zlib 'zlib-1.*' || return $(($? - 1))
  local z=$WEB_LIB_SRC d=$WEB_LIB_BLD
  cp "$z/zconf.h.in" "$d/zconf.h"   # with unistd.h (its configure would say so)
  local f
  for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil; do
    emcc -O2 -DZ_HAVE_UNISTD_H -I"$d" -c "$z/$f.c" -o "$d/$f.o" 2>> "$d/build.log" || { echo "web: zlib $f.c failed" >&2; return 1; }
  done
  emar rcs "$PREFIX/lib/libz.a" "$d"/*.o && cp "$z/zlib.h" "$d/zconf.h" "$PREFIX/include/" && touch "$(web_lib_stamp zlib)"
}

web_build_png() {
  web_cmake_lib libpng "$(web_src 'libpng1.6-*')" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DPNG_BUILD_ZLIB=OFF -DZLIB_ROOT="$PREFIX" -DZLIB_LIBRARY="$PREFIX/lib/libz.a" \
    -DZLIB_INCLUDE_DIR="$PREFIX/include" -DM_LIBRARY=
}

web_build_freetype() {
  web_cmake_lib freetype "$(web_src 'freetype-2.*')" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

web_build_ttf() {
  web_cmake_lib sdl2_ttf "$(web_src 'libsdl2-ttf-*')" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_HARFBUZZ=OFF -DSDL2_DIR="$PREFIX/lib/cmake/SDL2"
}

# PNG through SDL2_image's bundled stb decoder (and miniz for saving): no libpng in the page. Its
# installed config still asks for PNG, which is why libpng and zlib sit in the prefix.
web_build_image() {
  web_cmake_lib sdl2_image "$(web_src 'libsdl2-image-*')" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_PNG=ON \
    -DSDL2_DIR="$PREFIX/lib/cmake/SDL2"
}

# The game synthesises its sounds and hands raw samples to the mixer, so no decoder is built.
web_build_mixer() {
  web_cmake_lib sdl2_mixer "$(web_src 'libsdl2-mixer-*')" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON \
    -DSDL2_DIR="$PREFIX/lib/cmake/SDL2"
}

# The amalgamation is made from Debian's full source tree (it needs tclsh), then compiled once. The page
# has one thread and no extensions to load.
web_build_sqlite() {
  web_manual_lib sqlite 'sqlite3-3.*' || return $(($? - 1))
  local s=$WEB_LIB_SRC d=$WEB_LIB_BLD
  (cd "$d" && "$s/configure" --disable-tcl > configure.log 2>&1 && make sqlite3.c > amalgamation.log 2>&1) ||
    { echo "web: making the sqlite amalgamation failed; see $d" >&2; return 1; }
  emcc -O2 -c "$d/sqlite3.c" -o "$d/sqlite3.o" -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 \
    -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_DQS=0 || return 1
  emar rcs "$PREFIX/lib/libsqlite3.a" "$d/sqlite3.o" && cp "$d/sqlite3.h" "$PREFIX/include/" &&
    touch "$(web_lib_stamp sqlite)"
}

# The atlas pages' quick-loading form: the block coder and its high-compression writer (the frame
# format is not used). A pkg-config file
# in the prefix lets the game's build find it as natively, and never the machine's own copy.
web_build_lz4() {
  web_manual_lib lz4 'lz4-1.*' || return $(($? - 1))
  local z=$WEB_LIB_SRC d=$WEB_LIB_BLD
  local f
  for f in lz4 lz4hc; do
    emcc -O2 -c "$z/lib/$f.c" -o "$d/$f.o" 2>> "$d/build.log" || { echo "web: $f.c failed" >&2; return 1; }
  done
  emar rcs "$PREFIX/lib/liblz4.a" "$d/lz4.o" "$d/lz4hc.o" && cp "$z/lib/lz4.h" "$z/lib/lz4hc.h" "$PREFIX/include/" || return 1
  mkdir -p "$PREFIX/lib/pkgconfig"
  printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\n\nName: lz4\nDescription: LZ4 block decoder\nVersion: 1\nLibs: -L${libdir} -llz4\nCflags: -I${includedir}\n' \
    "$PREFIX" > "$PREFIX/lib/pkgconfig/liblz4.pc" && touch "$(web_lib_stamp lz4)"
}

web_build_json() {
  web_cmake_lib nlohmann_json "$(web_src 'nlohmann-json3-3.*')" -DJSON_BuildTests=OFF -DJSON_Install=ON
}

# Three independent chains run side by side, one compile each (SDL2's configure alone is about 100 s of
# serial checks); the SDL2 helpers wait for SDL2 and use $JOBS.
web_build_all_libs() {
  mkdir -p "$PREFIX/stamps" "$BLD"
  local failed=0
  (JOBS=1 web_build_sdl2) > "$BLD/chain-sdl2.out" 2>&1 &
  local sdl=$!
  (JOBS=1; web_build_zlib && web_build_png && web_build_freetype) > "$BLD/chain-png.out" 2>&1 &
  local png=$!
  (JOBS=1; web_build_sqlite && web_build_json && web_build_lz4) > "$BLD/chain-sqlite.out" 2>&1 &
  local sqlite=$!
  wait $sdl || failed=1
  wait $png || failed=1
  wait $sqlite || failed=1
  cat "$BLD"/chain-*.out
  [ $failed = 0 ] || return 1
  web_build_ttf && web_build_image && web_build_mixer
}
