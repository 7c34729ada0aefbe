#!/usr/bin/env bash
# web/build.sh: `make web` — the browser build of Bedlock, from Debian's packages and sources only.
#
# Stages (each skipped when its output is already there):
#   1. Debian packages of web/debian-packages.txt and of tools/debian-packages.txt
#   2. Debian source trees of the libraries (apt-get source; deb-src entries are added when missing)
#   3. the libraries, built with emcmake into a static prefix (web/libs.sh)
#   4. the content, made by a native build (its art atlas is packed by a host tool)
#   5. the game with emcmake: the page (bedlock.js, .wasm, .data) and the headless runner for Node
#   6. the static folder build/web/site, with gzip and brotli copies for servers that send them
#
# Environment: JOBS (parallel compiles, default 3), SKIP_APT=1 (leave apt alone).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
WEB="$ROOT/web"
OUT="$ROOT/build/web"
DEPS="$ROOT/build/web-deps"
SRC="$DEPS/src" BLD="$DEPS/build" PREFIX="$DEPS/prefix"
HOST="$ROOT/build/web-host"
GAME="$OUT/game"
SITE="$OUT/site"
JOBS="${JOBS:-3}"
export SRC BLD PREFIX JOBS
mkdir -p "$SRC" "$BLD" "$PREFIX/stamps" "$OUT"
say() { echo "web: $*"; }

# ---------------------------------------------------------------- 1. Debian packages
missing_packages() {
  local pkg
  grep -h -v -E '^\s*(#|$)' "$@" | while read -r pkg; do
    dpkg-query -W -f='${Status}' "$pkg" 2> /dev/null | grep -q 'install ok installed' || echo "$pkg"
  done
}
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"
  elif command -v sudo > /dev/null && sudo -n true 2> /dev/null; then sudo -n "$@"
  else return 1; fi
}
if [ -z "${SKIP_APT:-}" ]; then
  "$ROOT/tools/setup-deps"
  mapfile -t missing < <(missing_packages "$WEB/debian-packages.txt")
  # npm normally comes with Node.js; Debian's own npm package is only needed where it did not.
  command -v npm > /dev/null || missing+=(npm)
  if [ ${#missing[@]} -gt 0 ]; then
    say "installing Debian packages: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
      as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
      { echo "web: these Debian packages are missing and could not be installed: ${missing[*]}" >&2; exit 1; }
  fi
fi
command -v emcmake > /dev/null || { echo "web: emscripten is not installed (Debian package emscripten)" >&2; exit 1; }
# Emscripten's JS tools need Debian's node modules (acorn) whichever node comes first on PATH.
if acorn="$(dpkg -L node-acorn 2> /dev/null | grep -m1 '/acorn/package.json$')"; then
  export NODE_PATH="$(dirname "$(dirname "$acorn")")${NODE_PATH:+:$NODE_PATH}"
fi

# ---------------------------------------------------------------- 2. Debian sources
WEB_SOURCES=(libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer freetype zlib libpng1.6 sqlite3 nlohmann-json3 lz4)
need_sources=()
for p in "${WEB_SOURCES[@]}"; do
  ls -d "$SRC/$p"-[0-9]*/ > /dev/null 2>&1 || need_sources+=("$p")
done
if [ ${#need_sources[@]} -gt 0 ]; then
  eval "$(apt-config shell PARTS Dir::Etc::sourceparts/d LIST Dir::Etc::sourcelist/f)"
  if ! grep -rqsE '^(Types:.*deb-src|deb-src )' "$PARTS" "$LIST"; then
    # Source entries for the very archive the machine already installs from (deb822 and one-line styles).
    say "adding deb-src entries for the configured Debian archive"
    for f in "$PARTS"/*.sources; do
      [ -e "$f" ] || continue
      grep -qE '^URIs:.*/debian' "$f" &&
        sed 's/^Types: *deb$/Types: deb-src/' "$f" | as_root tee "$PARTS/bedlock-web-src-$(basename "$f")" > /dev/null
    done
    if [ -f "$LIST" ] && grep -qE '^deb .*debian' "$LIST"; then
      grep -E '^deb .*debian' "$LIST" | sed 's/^deb /deb-src /' | as_root tee "$PARTS/bedlock-web-src.list" > /dev/null
    fi
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  fi
  say "fetching Debian sources: ${need_sources[*]}"
  for p in "${need_sources[@]}"; do
    (cd "$SRC" && apt-get source -q "$p" > "$BLD/source-$p.log" 2>&1) ||
      { echo "web: apt-get source $p failed; see $BLD/source-$p.log" >&2; exit 1; }
  done
fi

# ---------------------------------------------------------------- 3. libraries
# shellcheck source=web/libs.sh
source "$WEB/libs.sh"
web_build_all_libs

# ---------------------------------------------------------------- 4. content from a native build
say "making the content with a native build"
cmake -S "$ROOT" -B "$HOST" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBEDLOCK_TESTS=OFF -DBEDLOCK_BENCH=OFF \
  -DBEDLOCK_DEVELOPER_SWITCHES=OFF > "$OUT/host-configure.log" 2>&1 ||
  { tail -20 "$OUT/host-configure.log" >&2; exit 1; }
cmake --build "$HOST" --target bedlock_content -j "$JOBS" > "$OUT/host-content.log" 2>&1 ||
  { tail -30 "$OUT/host-content.log" >&2; exit 1; }

# ---------------------------------------------------------------- 5. the game
say "building the game with emscripten"
PKG_CONFIG_LIBDIR="$PREFIX/lib/pkgconfig" PKG_CONFIG_PATH= emcmake cmake -S "$ROOT" -B "$GAME" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBEDLOCK_TESTS=OFF -DBEDLOCK_BENCH=OFF \
  -DBEDLOCK_DEVELOPER_SWITCHES=OFF -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
  -DBEDLOCK_WEB_CONTENT_DIR="$HOST/content" > "$OUT/game-configure.log" 2>&1 ||
  { tail -30 "$OUT/game-configure.log" >&2; exit 1; }
cmake --build "$GAME" --target bedlock bedlock_node -j "$JOBS" > "$OUT/game-build.log" 2>&1 ||
  { grep -m10 -B2 -A8 'error' "$OUT/game-build.log" >&2 || tail -30 "$OUT/game-build.log" >&2; exit 1; }

# ---------------------------------------------------------------- 6. the static folder
rm -rf "$SITE.new"
mkdir -p "$SITE.new"
cp "$GAME/app/bedlock.js" "$GAME/app/bedlock.wasm" "$GAME/app/bedlock.data" "$SITE.new/"
cp "$HOST/content/art/window_icon.png" "$SITE.new/icon.png"
# The page's own texts come from the content, so they are translated with the rest of the game.
node "$WEB/make-page.mjs" "$WEB/index.html" "$ROOT/content/web/page_texts.json" "$SITE.new/index.html"
for f in "$SITE.new"/*.html "$SITE.new"/*.js "$SITE.new"/*.wasm "$SITE.new"/*.data; do
  gzip -9 -k -n "$f"
  brotli -q 11 -k "$f"
done
rm -rf "$SITE"
mv "$SITE.new" "$SITE"
say "the page is in ${SITE#"$ROOT"/} ($(du -sh "$SITE" | cut -f1) with its compressed copies); make web-serve serves it"
