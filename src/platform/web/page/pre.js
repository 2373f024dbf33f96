// The page side of the web front-end, run before the game starts:
// - the game's data folder /data is the browser's persistent storage (IndexedDB): it is read in
//   before main runs, and Module.stylesprintPersist writes it back (the game calls it after each
//   save and when the page is hidden; one write at a time, a request during one runs after it),
//   all but the log;
// - the content is the packed /assets;
// - Module.stylesprintSafeInsets gives the phone's safe-area insets in CSS pixels;
// - window.stylesprint shows the test and the player what the page is doing.
var stylesprintPage = {frames: 0, persisted: 0, persistFailures: 0, ready: false, stopped: null};
window.stylesprint = stylesprintPage;

// The page's address may ask for a log level and a seed (tests, bug reports); nothing else of it
// reaches the game's command line, and only values of the expected shape are taken.
Module['arguments'] = ['--data-dir', '/data', '--assets', '/assets'];
(function() {
  var query = new URLSearchParams(window.location.search);
  var log = query.get('log');
  if (log && /^(trace|debug|info|warn|error)$/.test(log)) Module['arguments'].push('--log-level', log);
  var seed = query.get('seed');
  if (seed && /^[0-9]{1,19}$/.test(seed)) Module['arguments'].push('--seed', seed);
})();
Module['canvas'] = document.getElementById('canvas');

Module['preRun'] = (Module['preRun'] || []).concat([function() {
  // The log (log.txt and its older copies) stays in memory: the console shows it, and writing
  // megabytes of it to IndexedDB at every save would cost more than the saves themselves.
  var localSet = IDBFS.getLocalSet;
  IDBFS.getLocalSet = function(mount, callback) {
    localSet(mount, function(err, set) {
      if (!err) {
        Object.keys(set.entries).forEach(function(path) {
          if (/\/log(\.[0-9]+)?\.txt$/.test(path)) delete set.entries[path];
        });
      }
      callback(err, set);
    });
  };
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('stylesprint-storage');
  FS.syncfs(true, function(err) {
    if (err) console.error('stylesprint: the saved data could not be read from the browser storage:', err);
    stylesprintPage.ready = true;
    removeRunDependency('stylesprint-storage');
  });
}]);

(function() {
  var busy = false, again = false;
  Module.stylesprintPersist = function persist() {
    if (busy) {
      again = true;
      return;
    }
    busy = true;
    FS.syncfs(false, function(err) {
      busy = false;
      if (err) {
        stylesprintPage.persistFailures++;
        console.error('stylesprint: the saved data could not be written to the browser storage:', err);
      } else {
        stylesprintPage.persisted++;
      }
      if (again) {
        again = false;
        persist();
      }
    });
  };
})();

(function() {
  var probe = document.getElementById('safe-area');
  var insets = [0, 0, 0, 0];
  function read() {
    if (!probe) return;
    var style = getComputedStyle(probe);
    insets = [style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft].map(function(v) {
      return parseFloat(v) || 0;
    });
  }
  read();
  window.addEventListener('resize', read);
  window.addEventListener('orientationchange', read);
  Module.stylesprintSafeInsets = function() { return insets; };
})();

Module.stylesprintFrame = function() { stylesprintPage.frames++; };
Module.stylesprintStopped = function(e) {
  stylesprintPage.stopped = String(e);
  var status = document.getElementById('status');
  if (status) {
    status.textContent = 'The game stopped: ' + e + '. Reload the page to play on; your progress is kept.';
    status.style.display = 'block';
  }
};
// The saved progress as the game wrote it (tests and curious players).
stylesprintPage.readSave = function() {
  try {
    return FS.readFile('/data/prefs.json', {encoding: 'utf8'});
  } catch (e) {
    return null;
  }
};
// The buttons on the screen now, by name, with their places in CSS pixels (see PageButtons.h).
stylesprintPage.buttons = function() {
  return Module._stylesprint_web_buttons ? JSON.parse(UTF8ToString(Module._stylesprint_web_buttons())) : [];
};
Module['setStatus'] = function(text) {
  var status = document.getElementById('status');
  if (!status || stylesprintPage.stopped) return;
  status.textContent = text;
  status.style.display = text ? 'block' : 'none';
};
Module['onRuntimeInitialized'] = function() { Module['setStatus'](''); };
