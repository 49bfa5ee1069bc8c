// Loads the game into the page as an app on a phone: every file counted on the loading
// bar, the grown-up's settings kept in the browser's storage, the back gesture kept in
// the game from its first frame, full screen and landscape at the first tap where the
// browser allows it, and the service worker that keeps the game for playing offline.
// The page's own script (before this one) has made window.Module.
(function () {
  'use strict';
  if (typeof WebAssembly !== 'object') return; // the page says it cannot play
  // Each of the game's files, its name in the site and its size unpacked (filled in when
  // the site is made).
  var files = /* the build's files */ null;
  var userFolder = '/user';
  var fill = document.getElementById('fill');

  // What the game keeps between visits (the sound switch) lives in IndexedDB, read back
  // into its folder before the game starts and written there at each change.
  Module.arguments.push('--user-dir', userFolder);
  Module.preRun = (Module.preRun || []).concat(function () {
    var fs = Module.FS;
    fs.mkdir(userFolder);
    fs.mount(fs.filesystems.IDBFS, {}, userFolder);
    Module.addRunDependency('user folder');
    fs.syncfs(true, function (error) {
      if (error) console.warn('settings: the browser keeps no storage for this page; the game starts with its defaults');
      Module.removeRunDependency('user folder');
    });
  });

  function failed() {
    document.getElementById('bar').style.display = 'none';
    var problem = document.getElementById('problem');
    problem.textContent = 'The game could not be loaded. Please check the connection and try again.';
    problem.style.display = 'block';
  }

  // The bar counts the unpacked bytes of every file as they arrive, whether from the
  // network or the service worker's cache.
  var total = files.js.bytes + files.wasm.bytes + files.data.bytes;
  var arrived = 0;
  function download(file) {
    return fetch(file.name).then(function (response) {
      if (!response.ok) throw new Error(file.name + ': ' + response.status);
      if (!response.body) return response.arrayBuffer().then(function (b) { counted(b.byteLength); return b; });
      var reader = response.body.getReader();
      var parts = [];
      var length = 0;
      return (function next() {
        return reader.read().then(function (step) {
          if (step.done) {
            var whole = new Uint8Array(length);
            for (var i = 0, at = 0; i < parts.length; at += parts[i].length, ++i) whole.set(parts[i], at);
            return whole.buffer;
          }
          parts.push(step.value);
          length += step.value.length;
          counted(step.value.length);
          return next();
        });
      })();
    });
  }
  function counted(bytes) {
    arrived += bytes;
    fill.style.width = Math.min(100, Math.round((100 * arrived) / total)) + '%';
  }

  Promise.all([download(files.js), download(files.wasm), download(files.data)]).then(function (loaded) {
    Module.wasmBinary = loaded[1];
    Module.getPreloadedPackage = function () { return loaded[2]; };
    var script = document.createElement('script');
    script.textContent = new TextDecoder().decode(loaded[0]);
    document.body.appendChild(script);
  }, failed);

  // The back gesture stays in the game. A close watcher takes a phone's back gesture
  // before any tap; a guard entry in the history takes the back key elsewhere, put back
  // each time it is used, and once more at the first tap, as a browser's back button
  // passes over entries a page added before it was touched.
  function watchBack() {
    if (typeof CloseWatcher !== 'function') return;
    try {
      var watcher = new CloseWatcher();
      watcher.onclose = function () { ++window.burgerBackWatched; watchBack(); };
    } catch (e) {
      console.warn('the back gesture is left to the history guard: ' + e.message);
    }
  }
  function guard() { history.pushState({ burger: 'guard' }, ''); }
  window.addEventListener('popstate', guard);
  window.burgerBackWatched = 0;
  var firstFrameSeen = Module.postMainLoop;
  var started = false;
  Module.postMainLoop = function () {
    if (firstFrameSeen) firstFrameSeen();
    if (started) return;
    started = true;
    guard();
    watchBack();
    // Once the game has all it needs: the worker's copies then come from the browser's
    // cache, not the network again.
    if ('serviceWorker' in navigator) {
      navigator.serviceWorker.register('service-worker.js').catch(function (e) {
        console.warn('offline play is not kept: ' + e.message);
      });
    }
  };

  // Full screen and landscape need a tap; where the browser has neither, or refuses,
  // the page plays on as it is.
  var tapped = false;
  function firstTap() {
    if (tapped || (navigator.userActivation && !navigator.userActivation.isActive)) return;
    tapped = true;
    guard();
    var page = document.documentElement;
    var installed = matchMedia('(display-mode: fullscreen)').matches;
    if (installed || document.fullscreenElement || typeof page.requestFullscreen !== 'function') return lockLandscape();
    page.requestFullscreen({ navigationUI: 'hide' }).then(lockLandscape, function () {});
  }
  function lockLandscape() {
    if (screen.orientation && typeof screen.orientation.lock === 'function') {
      screen.orientation.lock('landscape').catch(function () {});
    }
  }
  ['touchend', 'pointerup', 'keydown', 'click'].forEach(function (type) {
    window.addEventListener(type, firstTap, true);
  });
})();
