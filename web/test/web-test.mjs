// web/test/web-test.mjs: `make web-test` — the browser build in headless Chromium at phone sizes, and its determinism against the native build.
//
// What is tested, at 400x800 (portrait) and 800x360 (landscape), on a phone-like page (touch, pixel
// ratio 2, no autoplay): the page loads and draws; audio waits for the first tap; a tap starts the
// night; a drag walks by the joystick; the night plays to its result and Continue goes back; the save
// (exported through the page's menu as a download) survives a reload and a browser restart; an
// uploaded backup (which also switches to Vietnamese) is restored and a broken one refused. At
// 1280x720 the page fills a desktop window, in English and then in Vietnamese. Then: a second tab waits for the first; a
// damaged save in IndexedDB is set aside; the headless runner under Node gives the native checksums;
// a match recorded in the browser replays natively to the same checksum.
// Figures (first-load transfer, time to the first picture) go to build/web/web-test-report.json.
import { after, afterEach, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startServer } from '../serve.mjs';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const SITE = process.env.BEDLOCK_WEB_SITE || join(ROOT, 'build/web/site');
const SHOTS = process.env.BEDLOCK_WEB_SHOTS || join(ROOT, 'build/web/shots');
const NATIVE = process.env.BEDLOCK_NATIVE || join(ROOT, 'build/web-host/app/bedlock');
const NODE_RUNNER = join(ROOT, 'build/web/game/app/bedlock_node.js');
const CONTENT = join(ROOT, 'build/web-host/content');
const REPORT = join(ROOT, 'build/web/web-test-report.json');
// Nights run this many times as fast as real time; the frames are the same, so is the match.
const PACE = 8;
const NIGHT_TIMEOUT_MS = 300_000;
const VIEWPORTS = [
  { name: 'portrait', width: 400, height: 800 },
  { name: 'landscape', width: 800, height: 360 },
];
const APP_SUFFIX = '_none_studio.bedlock.game';

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no Chromium on PATH (Debian package chromium); set CHROMIUM to its path');
}

const report = { viewports: {}, native: {} };
let server;
let origin;
let work;
const chromiumPath = findChromium();

before(async () => {
  assert.ok(existsSync(join(SITE, 'index.html')), `${SITE} has no page; run make web first`);
  server = await startServer({ dir: SITE, port: 0 });
  origin = `http://127.0.0.1:${server.address().port}/`;
  mkdirSync(SHOTS, { recursive: true });
  work = mkdtempSync(join(tmpdir(), 'bedlock-web-test-'));
});

after(() => {
  server?.close();
  if (work) rmSync(work, { recursive: true, force: true });
  const site = {};
  for (const name of readdirSync(SITE)) site[name] = statSync(join(SITE, name)).size;
  report.site_bytes = site;
  writeFileSync(REPORT, JSON.stringify(report, null, 2) + '\n');
  console.log(`web-test: figures in ${REPORT}:\n${JSON.stringify(report, null, 2)}`);
});

// Every browser a test opens is closed after it, passed or failed: a browser left behind would go on
// playing the game at full speed.
const openContexts = new Set();
afterEach(async () => {
  for (const context of openContexts) await context.close().catch(() => {});
  openContexts.clear();
});

async function launch(profile, options) {
  const context = await chromium.launchPersistentContext(profile, { executablePath: chromiumPath, headless: true, ...options });
  openContexts.add(context);
  context.on('close', () => openContexts.delete(context));
  return context;
}

// A phone's page: touch, pixel ratio 2, and no autoplay, so audio waits for a tap.
async function openBrowser(profile, viewport) {
  const context = await launch(profile, {
    // Playwright lets pages play sound unasked; a phone does not.
    ignoreDefaultArgs: ['--autoplay-policy=no-user-gesture-required'],
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run', '--disable-sync',
      '--disable-background-networking', '--disable-component-update'],
    viewport: { width: viewport.width, height: viewport.height },
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
    acceptDownloads: true,
  });
  const page = context.pages()[0] || await context.newPage();
  page.on('pageerror', (error) => console.log(`  page error: ${error.message}`));
  return { context, page };
}

// Waits for the page's own line about its first picture rather than asking the page: every question
// Playwright asks counts as a user gesture, which would let audio start before any tap.
async function loadGame(page, query = '', how = 'goto') {
  const shown = page.waitForEvent('console', { predicate: (m) => /^bedlock: first picture/.test(m.text()), timeout: 60_000 });
  if (how === 'reload') await page.reload();
  else await page.goto(origin + query);
  const line = (await shown).text();
  const times = await page.evaluate(() => ({ ...window.bedlock.times, abort: window.bedlock.abort }));
  assert.equal(times.abort, undefined, `the game aborted: ${times.abort}`);
  return { ms: times.firstPicture, times, audio: /audio (\w+)/.exec(line)[1] };
}

async function gameState(page) {
  const text = await page.evaluate(() => (window.Module && Module.ccall ? Module.ccall('bedlock_state', 'string', [], []) : ''));
  return text ? JSON.parse(text) : {};
}

async function waitForState(page, what, predicate, timeout) {
  const started = Date.now();
  for (;;) {
    const state = await gameState(page);
    if (predicate(state)) return state;
    if (Date.now() - started > timeout) throw new Error(`timed out waiting for ${what}; the game is at ${JSON.stringify(state)}`);
    await page.waitForTimeout(250);
  }
}

async function audioState(page) {
  return page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
}

// Taps an interface element where the player would, found by its name in the game.
async function tapElement(page, name) {
  const found = await page.evaluate((n) => Module.ccall('bedlock_element_center', 'string', ['string'], [n]), name);
  assert.ok(found, `${name} is not on screen`);
  const { x, y } = JSON.parse(found);
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  await page.touchscreen.tap(x / ratio, y / ratio);
}

// One finger pressed at `from`, moved to `to` in steps, held, and lifted: the joystick's drag.
async function drag(page, from, to, holdMs) {
  const cdp = await page.context().newCDPSession(page);
  const point = (p) => [{ x: p.x, y: p.y, id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
  const steps = 8;
  for (let i = 1; i <= steps; ++i) {
    const at = { x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(at) });
    await page.waitForTimeout(30);
  }
  await page.waitForTimeout(holdMs);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

async function shot(page, name) {
  await page.screenshot({ path: join(SHOTS, `${name}.png`) });
}

// The save as the player gets it: the page's menu hands over a backup file as a download.
async function exportSave(page, shotName) {
  await page.click('#menu-button');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#menu-export')]);
  const file = join(work, `export-${Date.now()}.json`);
  await download.saveAs(file);
  if (shotName) await shot(page, shotName);
  await page.click('#menu-close');
  assert.match(download.suggestedFilename(), /^bedlock-save-\d{4}-\d{2}-\d{2}\.json$/);
  return JSON.parse(readFileSync(file, 'utf8'));
}

function savedValue(backup, key) {
  const entry = backup.values.find((v) => v.key === key + APP_SUFFIX);
  return entry ? entry.value : undefined;
}

async function playNight(page, viewport, prefix) {
  const { width, height } = viewport;
  // The joystick answers a drag on the lower left; walk up and to the right for a moment.
  const from = { x: width * 0.2, y: height * 0.82 };
  await drag(page, from, { x: from.x + 30, y: from.y - 45 }, 1200);
  const walked = await gameState(page);
  await shot(page, `${prefix}-3-walk`);
  const result = await waitForState(page, 'the result of the night', (s) => s.match_over, NIGHT_TIMEOUT_MS);
  await page.waitForTimeout(1500);   // the result panel's opening
  await shot(page, `${prefix}-4-result`);
  return { walked, result };
}

for (const viewport of VIEWPORTS) {
  test(`${viewport.name} ${viewport.width}x${viewport.height}: load, tap to start, a night by touch, the save across reload and restart`, async () => {
    const prefix = `${viewport.name}-${viewport.width}x${viewport.height}`;
    const profile = join(work, `profile-${viewport.name}`);
    const figures = (report.viewports[prefix] = {});
    let { context, page } = await openBrowser(profile, viewport);
    let transfer = 0;
    const count = async (request) => {
      const sizes = await request.sizes().catch(() => null);
      if (sizes) transfer += sizes.responseBodySize + sizes.responseHeadersSize;
    };
    page.on('requestfinished', count);
    const first = await loadGame(page, `?pace=${PACE}`);
    page.off('requestfinished', count);
    figures.first_picture_ms = [Math.round(first.ms)];
    figures.first_load_phases_ms = Object.fromEntries(Object.entries(first.times).map(([k, v]) => [k, Math.round(v)]));
    figures.first_load_transfer_bytes = transfer;
    assert.equal(first.audio, 'suspended', 'audio must wait for the first tap');
    await page.waitForTimeout(500);
    await shot(page, `${prefix}-1-start`);
    assert.equal((await gameState(page)).scene, 'Start');

    await page.touchscreen.tap(viewport.width / 2, viewport.height / 2);
    await waitForState(page, 'the match to load', (s) => s.scene === 'In_Game', 20_000);
    await page.waitForTimeout(800);
    assert.equal(await audioState(page), 'running', 'the first tap starts the audio');
    await shot(page, `${prefix}-2-match`);

    const night = await playNight(page, viewport, prefix);
    assert.ok(night.result.frames > night.walked.frames);
    await tapElement(page, 'Btn_Continue');
    await waitForState(page, 'Continue to go back', (s) => s.scene === 'Start', 20_000);
    await page.waitForTimeout(600);
    await shot(page, `${prefix}-5-after-night`);

    const played = await exportSave(page, `${prefix}-6-exported`);
    const nights = savedValue(played, 'KEY_Sum_Played');
    assert.ok(nights >= 1, `the save counts the night played (${nights})`);

    figures.first_picture_ms.push(Math.round((await loadGame(page, '', 'reload')).ms));
    await page.waitForTimeout(500);
    await shot(page, `${prefix}-7-reloaded`);
    assert.equal(savedValue(await exportSave(page), 'KEY_Sum_Played'), nights, 'the save survives a reload');

    await context.close();
    ({ context, page } = await openBrowser(profile, viewport));
    figures.first_picture_ms.push(Math.round((await loadGame(page)).ms));
    const restarted = await exportSave(page);
    assert.equal(savedValue(restarted, 'KEY_Sum_Played'), nights, 'the save survives a browser restart');
    await shot(page, `${prefix}-8-restarted`);

    // An uploaded backup replaces the save and the page restarts with it; a broken one changes nothing.
    await page.tap('#menu-button');
    await page.setInputFiles('#import-file', { name: 'broken.json', mimeType: 'application/json', buffer: Buffer.from('{"values": [') });
    await page.waitForFunction(() => document.getElementById('menu-message').textContent.length > 0);
    const refusal = await page.textContent('#menu-message');
    assert.match(refusal, /refused.*not valid JSON/);
    await shot(page, `${prefix}-9-import-refused`);
    await page.tap('#menu-close');
    // The backup also switches the game to Vietnamese; the page's own texts follow the game's language.
    const changed = structuredClone(restarted);
    const put = (key, type, value) => {
      const entry = changed.values.find((v) => v.key === key + APP_SUFFIX);
      if (entry) entry.value = value;
      else changed.values.push({ key: key + APP_SUFFIX, type, value });
    };
    put('key_coin', 'int', 4242);
    put('Current_Language', 'text', 'Vietnamese');
    await page.tap('#menu-button');
    const reloaded = page.waitForEvent('load');
    await page.setInputFiles('#import-file', { name: 'backup.json', mimeType: 'application/json', buffer: Buffer.from(JSON.stringify(changed)) });
    await reloaded;
    await page.waitForFunction(() => window.bedlock && window.bedlock.times.firstPicture, null, { timeout: 60_000 });
    await page.waitForFunction(() => document.getElementById('menu-button').textContent === 'Bản lưu', null, { timeout: 10_000 });
    await shot(page, `${prefix}-10-imported-vi`);
    assert.equal(savedValue(await exportSave(page, `${prefix}-11-exported-vi`), 'key_coin'), 4242, 'the uploaded backup was restored');
    await page.touchscreen.tap(viewport.width / 2, viewport.height / 2);
    await waitForState(page, 'the match to load', (s) => s.scene === 'In_Game', 20_000);
    await page.waitForTimeout(1500);
    await shot(page, `${prefix}-12-match-vi`);
    await context.close();
  });
}

test('desktop 1280x720: the page fills the window and starts a night, in English and then in Vietnamese', async () => {
  const viewport = { width: 1280, height: 720 };
  const context = await launch(join(work, 'profile-desktop'), {
    acceptDownloads: true,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run'],
    viewport, deviceScaleFactor: 1,
  });
  const page = context.pages()[0] || await context.newPage();
  report.viewports['desktop-1280x720'] = { first_picture_ms: Math.round((await loadGame(page)).ms) };
  const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  assert.deepEqual(size, [1280, 720], 'the picture has the window\'s own pixels');
  for (const language of ['en', 'vi']) {
    if (language === 'vi') {
      const backup = await exportSave(page);
      backup.values = backup.values.filter((v) => v.key !== 'Current_Language' + APP_SUFFIX);
      backup.values.push({ key: 'Current_Language' + APP_SUFFIX, type: 'text', value: 'Vietnamese' });
      await page.click('#menu-button');
      const reloaded = page.waitForEvent('load');
      await page.setInputFiles('#import-file', { name: 'vi.json', mimeType: 'application/json', buffer: Buffer.from(JSON.stringify(backup)) });
      await reloaded;
      await page.waitForFunction(() => document.getElementById('menu-button').textContent === 'Bản lưu', null, { timeout: 60_000 });
    }
    await page.waitForTimeout(800);
    await shot(page, `desktop-1280x720-${language}-1-start`);
    await page.mouse.click(640, 400);
    await waitForState(page, 'the match to load', (s) => s.scene === 'In_Game', 20_000);
    await page.waitForTimeout(1500);
    await shot(page, `desktop-1280x720-${language}-2-match`);
    await page.reload();
    await page.waitForFunction(() => window.bedlock && window.bedlock.times.firstPicture, null, { timeout: 60_000 });
  }
  await context.close();
});

test('a second tab waits for the first, and a damaged save is set aside with the player told', async () => {
  const viewport = VIEWPORTS[0];
  const { context, page } = await openBrowser(join(work, 'profile-damage'), viewport);
  await loadGame(page);
  const second = await context.newPage();
  await second.goto(origin);
  await second.waitForFunction(() => /another tab/.test(document.getElementById('status').textContent), null, { timeout: 20_000 });
  await shot(second, 'second-tab');
  await second.close();

  // The stored copy is damaged while the game stands still, as a failing disk would leave it.
  await page.evaluate(async () => {
    Module.pauseMainLoop();
    const garbage = new Uint8Array(8192).map((_, i) => (i * 37) & 255);
    FS.writeFile('/save/save.db', garbage);
    for (const companion of ['/save/save.db-wal', '/save/save.db-shm']) {
      try { FS.unlink(companion); } catch (missing) { /* not there */ }
    }
    Module.bedlockPersist('/save/save.db');
    await Module.bedlockSaved();
  });
  await loadGame(page, '', 'reload');
  const seen = await page.evaluate(() => ({ files: FS.readdir('/save'), errors: window.bedlock.errors }));
  assert.ok(seen.files.some((f) => /^save\.db\.damaged-/.test(f)), `the damaged file is kept: ${seen.files}`);
  assert.ok(seen.errors.some((line) => /damaged/.test(line)), 'the player is told');
  await page.waitForTimeout(500);
  await shot(page, 'damaged-save-notice');
  await context.close();
});

function checksums(program, args) {
  const command = program.endsWith('.js') ? process.execPath : program;
  const all = program.endsWith('.js') ? [program, ...args] : args;
  const out = execFileSync(command, [...all, '--content-dir', CONTENT], { encoding: 'utf8', maxBuffer: 64 << 20 });
  return out.trim().split('\n').filter((l) => l.startsWith('{')).map((l) => JSON.parse(l).checksum);
}

// The native game's time from start to its first picture: a screenshot of the start screen, drawn
// without a display, from the process's start to the file written (median of three).
test('the native build draws its first picture (figure only)', () => {
  assert.ok(existsSync(NATIVE), `${NATIVE} is missing (web/test.sh builds it)`);
  const times = [];
  for (let i = 0; i < 3; ++i) {
    const picture = join(work, `native-${i}.png`);
    const started = process.hrtime.bigint();
    execFileSync(NATIVE, ['--screenshot', picture, '--after', '0', '--data-dir', join(work, 'native-data'), '--content-dir', CONTENT],
      { env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' }, stdio: 'ignore' });
    times.push(Number(process.hrtime.bigint() - started) / 1e6);
    assert.ok(existsSync(picture));
  }
  report.native.first_picture_ms = Math.round(times.sort((a, b) => a - b)[1]);
});

test('the headless runner under Node plays the same matches as the native build', () => {
  assert.ok(existsSync(NATIVE), `${NATIVE} is missing (web/test.sh builds it)`);
  for (const args of [['--seed', '1', '--matches', '4'], ['--seed', '9', '--matches', '2', '--level', '3', '--mode', 'challenge']]) {
    const common = ['--headless', '--json', ...args];
    const started = Date.now();
    const native = checksums(NATIVE, common);
    report.native.headless_ms = report.native.headless_ms ?? Date.now() - started;
    const browser = checksums(NODE_RUNNER, common);
    assert.equal(native.length, browser.length);
    assert.deepEqual(browser, native, `checksums for ${args.join(' ')}`);
  }
});

test('a match recorded in the browser replays natively and under Node to the same checksum', async () => {
  const viewport = VIEWPORTS[0];
  const { context, page } = await openBrowser(join(work, 'profile-record'), viewport);
  const seed = 21;
  await loadGame(page, `?record=1&seed=${seed}&pace=${PACE}`);
  await waitForState(page, 'the recorded match', (s) => s.scene === 'In_Game', 20_000);
  await page.waitForTimeout(1000);
  await drag(page, { x: 90, y: 640 }, { x: 130, y: 580 }, 900);
  await page.touchscreen.tap(200, 300);
  await page.waitForFunction(() => window.bedlock.exitCode !== undefined, null, { timeout: NIGHT_TIMEOUT_MS });
  const { code, line, input } = await page.evaluate(() => ({
    code: window.bedlock.exitCode,
    line: window.bedlock.lines.find((l) => l.startsWith('{')),
    input: Array.from(FS.readFile('/tmp/recorded.input')),
  }));
  await shot(page, 'recorded-match-ended');
  await context.close();
  assert.equal(code, 0);
  const recorded = JSON.parse(line);
  const file = join(work, 'browser.input');
  writeFileSync(file, Buffer.from(input));
  const replay = ['--headless', '--json', '--seed', String(seed), '--replay-input', file];
  assert.deepEqual(checksums(NATIVE, replay), [recorded.checksum], 'native replay');
  assert.deepEqual(checksums(NODE_RUNNER, replay), [recorded.checksum], 'replay under Node');
});
