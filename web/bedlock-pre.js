// web/bedlock-pre.js: the browser side of the game — the save folder in IndexedDB, one tab at a time,
// audio on the first tap, downloads and uploads of a save, and the screen's safe area.
// emcc puts this at the top of bedlock.js, inside the scope where FS and the run dependencies live.
(function () {
  var SAVE_DIR = '/save';
  var UPLOAD = '/tmp/bedlock-upload.json';
  var MAX_UPLOAD_BYTES = 16 * 1024 * 1024;   // as Save_Transfer::k_Max_File_Bytes
  var page = Module.bedlockPage || { show: function () {}, notice: function () {}, times: {} };
  page.times.script = performance.now();

  // ---- the save folder: IndexedDB behind /save, read back before main() opens the store
  Module.preRun = [].concat(Module.preRun || []);
  Module.preRun.push(function () {
    page.times.preRun = performance.now();
    FS.mkdir(SAVE_DIR);
    FS.mount(IDBFS, {}, SAVE_DIR);
    page.show('opening_save');
    addRunDependency('bedlock-save-folder');
    FS.syncfs(true, function (error) {
      if (error) {
        // The game still runs on the files in memory; the player is told nothing will be kept.
        console.error('bedlock: the browser storage cannot be read:', error);
        storage.failed = true;
        page.notice('storage_unavailable');
      }
      page.times.saveFolder = performance.now();
      removeRunDependency('bedlock-save-folder');
    });
    // Two tabs would each keep a copy of the save in memory and overwrite each other's writes, so the
    // second one waits for the first to close.
    if (typeof navigator !== 'undefined' && navigator.locks && navigator.locks.request) {
      addRunDependency('bedlock-one-tab');
      navigator.locks.request('bedlock-save', { ifAvailable: true }, function (lock) {
        if (!lock) {
          page.show('open_elsewhere');
          return null;
        }
        removeRunDependency('bedlock-one-tab');
        return new Promise(function () {});   // held until the page closes
      });
    }
  });

  // ---- writing the folder back after every commit of the store
  // IndexedDB writes one transaction per sync, so the stored copy is always a whole commit: a tab
  // closed during a write keeps the one before. Requests during a write become one more write after it.
  var storage = { writing: false, again: false, stamp: 0, waiting: [], failed: false };
  function touch(path) {
    // The sync compares modification times in milliseconds; two commits in one millisecond must still
    // count as a change.
    try {
      FS.stat(path);
    } catch (missing) {
      return;
    }
    storage.stamp = Math.max(Date.now(), storage.stamp + 1);
    FS.utime(path, storage.stamp, storage.stamp);
  }
  function write() {
    storage.writing = true;
    storage.again = false;
    FS.syncfs(false, function (error) {
      storage.writing = false;
      if (error && !storage.failed) {
        storage.failed = true;
        console.error('bedlock: the save could not be written to the browser storage:', error);
        page.notice('save_failed');
      }
      if (storage.again) return write();
      var waiting = storage.waiting;
      storage.waiting = [];
      waiting.forEach(function (resolve) { resolve(!error); });
    });
  }
  Module.bedlockPersist = function (store) {
    ['', '-wal', '-journal'].forEach(function (suffix) { touch(store + suffix); });
    if (storage.writing) storage.again = true;
    else write();
  };
  // Resolves once everything committed so far is in IndexedDB (true) or the write failed (false).
  Module.bedlockSaved = function () {
    return new Promise(function (resolve) {
      if (!storage.writing) resolve(!storage.failed);
      else storage.waiting.push(resolve);
    });
  };

  // ---- audio: browsers start an AudioContext only inside a user gesture
  // SDL resumes it on touchstart, which phones do not count as one; the end of a tap, a click or a key
  // does count. Kept for the whole run: a phone suspends audio again when the page is hidden.
  function resumeAudio() {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state !== 'running' && context.state !== 'closed') context.resume();
  }
  ['touchend', 'pointerup', 'mousedown', 'keydown', 'click'].forEach(function (type) {
    document.addEventListener(type, resumeAudio, true);
  });
  // A hidden page stops its frames (the browser stops animation frames), so its sound stops too, and
  // comes back with the page.
  var suspendedByPage = false;
  document.addEventListener('visibilitychange', function () {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return;
    if (document.hidden && context.state === 'running') {
      suspendedByPage = true;
      context.suspend();
    } else if (!document.hidden && suspendedByPage) {
      suspendedByPage = false;
      context.resume();
    }
  });

  // ---- files for the player: a download of a written file, an upload into the import path
  Module.bedlockDownload = function (path, name, type) {
    try {
      var blob = new Blob([FS.readFile(path)], { type: type || 'application/octet-stream' });
      var url = URL.createObjectURL(blob);
      var link = document.createElement('a');
      link.href = url;
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
      return true;
    } catch (error) {
      console.error('bedlock: the download failed:', error);
      return false;
    }
  };
  // Restores an uploaded backup: the game's frames stop while the store changes, and on success the
  // page reloads so that every screen reads the restored save. Answers {code, message}; code -1 when
  // the game is not running yet.
  Module.bedlockImport = function (file) {
    if (!Module.ccall || !runtimeInitialized) return Promise.resolve({ code: -1, message: '' });
    if (file.size > MAX_UPLOAD_BYTES) {
      return Promise.resolve({ code: 2, message: file.size + ' bytes is far more than any save backup.' });
    }
    return file.arrayBuffer().then(function (bytes) {
      FS.writeFile(UPLOAD, new Uint8Array(bytes));
      if (Module.pauseMainLoop) Module.pauseMainLoop();
      var code = Module.ccall('bedlock_import_save', 'number', ['string'], [UPLOAD]);
      var message = Module.ccall('bedlock_last_message', 'string', [], []);
      try { FS.unlink(UPLOAD); } catch (gone) {}
      if (code !== 0 && Module.resumeMainLoop) Module.resumeMainLoop();
      return { code: code, message: message };
    });
  };

  // ---- the safe area: what a notch or a home bar covers, in CSS pixels (left, top, right, bottom)
  var safeArea = [0, 0, 0, 0];
  function measureSafeArea() {
    var probe = document.getElementById('safe-area');
    if (!probe) return;
    var style = getComputedStyle(probe);
    safeArea = [style.paddingLeft, style.paddingTop, style.paddingRight, style.paddingBottom].map(function (v) {
      return parseFloat(v) || 0;
    });
  }
  measureSafeArea();
  window.addEventListener('resize', measureSafeArea);
  window.addEventListener('orientationchange', measureSafeArea);
  Module.bedlockSafeArea = function () { return safeArea; };
})();
