#!/usr/bin/env bash
# web/test.sh: `make web-test` — the browser test (web/test/web-test.mjs) with what it needs: playwright-core
# from npm (no browser download: it drives Debian's Chromium) and the native build to compare with.
# Environment: JOBS (parallel compiles, default 3), BEDLOCK_WEB_SHOTS (folder of the screenshots,
# default build/web/shots), CHROMIUM (the browser, default the one on PATH).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${JOBS:-3}"
cd "$ROOT"
[ -f build/web/site/index.html ] || { echo "web-test: there is no page yet; run make web first" >&2; exit 1; }
if [ ! -d web/test/node_modules/playwright-core ]; then
  echo "web-test: installing playwright-core from npm"
  (cd web/test && npm ci --no-audit --no-fund --loglevel=error)
fi
echo "web-test: building the native game to compare with"
cmake --build build/web-host --target bedlock -j "$JOBS" > build/web/host-game.log 2>&1 ||
  { tail -30 build/web/host-game.log >&2; exit 1; }
# Chromium's own sandbox does not start as root; Playwright turns it off by itself.
exec node --test web/test/web-test.mjs
