// The page around the game: one tab at a time, a phone's screen and hands, the game's files in
// the browser's storage, and the service worker that keeps the game for starts with no network.
'use strict';
(() => {
  // Where the game keeps its save, its log and its journals: a folder kept in IndexedDB.
  const dataFolder = '/skylift';
  // The game's screen is 405 wide and from 9:16 to 9:21 in shape.
  const widest = 9 / 16;
  const narrowest = 9 / 21;
  const canvas = document.getElementById('canvas');
  const notice = document.getElementById('notice');

  function say(text) {
    notice.textContent = text;
    notice.hidden = false;
    canvas.hidden = true;
  }

  // The game could not start: the page says why, in place of the game.
  window.skyliftFailed = text => say('Skylift could not start: ' + text);

  function unsay() {
    notice.hidden = true;
    canvas.hidden = false;
  }

  // The game's portrait screen as large as the window allows, centred: a phone from 9:16 to 9:21
  // is filled, the game's screen taking its shape; a wider window gets bands at the sides, a
  // taller one above and below. SDL reads the CSS size and draws at the device's pixel ratio.
  // Registered before SDL's own resize listener.
  function fit() {
    const aspect = Math.min(widest, Math.max(narrowest, window.innerWidth / window.innerHeight));
    const width = Math.floor(Math.min(window.innerWidth, window.innerHeight * aspect));
    canvas.style.width = width + 'px';
    canvas.style.height = Math.min(window.innerHeight, Math.round(width / aspect)) + 'px';
  }
  fit();
  window.addEventListener('resize', fit);

  // No page scroll, pinch zoom, double-tap zoom or long-press menu.
  const stop = event => event.preventDefault();
  document.addEventListener('touchmove', stop, {passive: false});
  document.addEventListener('gesturestart', stop);
  document.addEventListener('dblclick', stop);
  document.addEventListener('contextmenu', stop);
  document.addEventListener('selectstart', stop);

  // Hidden is the app losing focus and pausing, shown again the reverse; leaving the page quits.
  // A page the browser kept and shows again starts over, as a phone's app does after a quit.
  let running = false;
  document.addEventListener('visibilitychange', () => {
    if (running) window.Module._skylift_page_shown(document.visibilityState === 'visible' ? 1 : 0);
  });
  window.addEventListener('pagehide', () => {
    if (running) window.Module._skylift_page_left();
    running = false;
  });
  window.addEventListener('pageshow', event => {
    if (event.persisted) location.reload();
  });

  function start() {
    const args = [];
    for (const [name, value] of new URLSearchParams(location.search)) args.push(name + '=' + value);
    window.Module = {
      canvas,
      arguments: args,
      print: line => console.log(line),
      printErr: line => console.error(line),
      preRun: [() => {
        // The assets and fonts packed with the game.
        ENV.SKYLIFT_ASSETS = '/assets';
        ENV.SKYLIFT_FONTS = '/fonts';
        FS.mkdir(dataFolder);
        FS.mount(IDBFS, {}, dataFolder);
        addRunDependency('saved files');
        FS.syncfs(true, error => {
          // Never start on an empty folder when the saved one could not be read: the game
          // would take it for a first launch and write over the progress.
          if (error) return say('The saved game could not be read (' + error + '). Reload to try again.');
          removeRunDependency('saved files');
        });
      }],
      onRuntimeInitialized: () => { running = true; },
    };
    const script = document.createElement('script');
    script.src = 'skylift.js';
    document.body.appendChild(script);
    // Holds the tab's claim on the game for the page's life.
    return new Promise(() => {});
  }

  const elsewhere = 'Skylift is open in another tab. Close it there to play here.';
  function claimThenStart() {
    if (navigator.locks) {
      navigator.locks.request('skylift', {ifAvailable: true}, lock => {
        if (lock) return start();
        say(elsewhere);
        return navigator.locks.request('skylift', () => { unsay(); return start(); });
      });
      return;
    }
    // Without Web Locks (a page served over plain HTTP to another device) the tabs ask each other.
    const channel = new BroadcastChannel('skylift');
    let mine = false;
    let taken = false;
    channel.onmessage = event => {
      if (event.data === 'who plays?' && mine) channel.postMessage('playing');
      if (event.data === 'playing' && !mine) taken = true;
    };
    channel.postMessage('who plays?');
    setTimeout(() => {
      if (taken) return say(elsewhere);
      mine = true;
      start();
    }, 300);
  }

  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
  claimThenStart();
})();
