#!/usr/bin/env python3
"""The game's web page in headless Chromium on a phone's 412x915 touch screen: the gameplay
scene appears, taps at the character lift, a sale gives money, and the progress outlives a
reload, an old journal, a crashed renderer, a killed browser and a cut network; a second tab
does not start a second game. Beside it, the remote configuration the page is pointed at on its
own server takes effect, and one too large, missing, of another origin or never answered fails
as a file would. Waits on the page's window.skylift and its console, never on the clock.

    page_test.py PAGE_FOLDER ARTIFACT_FOLDER

Keeps screenshots of the first frame and of the game after the taps in ARTIFACT_FOLDER.
"""
import functools
import http.server
import importlib.machinery
import importlib.util
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, Tab  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# No ads over the game: the simulated networks fill nothing.
QUERY = '?ads.fillRate=0&appOpen.fillRate=0'
# The online services on, so the remote configuration is fetched (keys of the right form).
ONLINE = ('&analytics.apiKey=' + 'k' * 39 + '&analytics.appId=1:123456789012:android:'
          '0123456789abcdef012345&analytics.projectId=skylift-abcdef')
# Points of the game's screen by their height above its bottom edge, where the world and the
# interface anchored to the bottom keep their place on every phone.
CHARACTER = (202, 370)
SELL = (114, 100)
JOURNAL = 'Object.keys(localStorage).filter(k => k.startsWith("skylift.journal.")).length'
STRENGTH_ENTRY = 'skylift.journal.currentStrength'
# Keeps the first strength the journal is given from now on.
KEEP_FIRST_STRENGTH_ENTRY = f'''(() => {{
    const put = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {{
        if (key === "{STRENGTH_ENTRY}" && !window.firstStrengthEntry) window.firstStrengthEntry = value;
        return put.call(this, key, value);
    }};
}})()'''
# Before the page's own scripts, once: the journal as a killed browser may bring it back.
PUT_BACK = f'''if (!sessionStorage.getItem("putBack")) {{
    sessionStorage.setItem("putBack", "1");
    localStorage.setItem("{STRENGTH_ENTRY}", ENTRY);
}}'''


def step(text):
    print('ok', time.strftime('%H:%M:%S'), text, flush=True)


def check(condition, text):
    if not condition:
        raise AssertionError(text)


class Server:
    def __init__(self, folder):
        self.process = subprocess.Popen(
            [sys.executable, os.path.join(ROOT, 'scripts', 'serve-web'), folder, '--port', '0'],
            stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        match = re.search(r'http://127\.0\.0\.1:(\d+)/', line)
        check(match, f'the server printed no address: {line!r}')
        self.url = match.group(0)

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            self.process.wait(timeout=10)


def lift(tab, taps):
    """Taps at the character, one tap a few frames after the other (past the lift gate)."""
    before = tab.wait_for('s.scene === "Gameplay"')
    for _ in range(taps):
        frame = tab.wait_for('true')['frame']
        tab.tap(*CHARACTER)
        tab.wait_for(f's.frame >= {frame + 10}')
    return before


def gameplay(tab):
    return tab.wait_for('s.scene === "Gameplay" && s.frame > 0', timeout=60)


def console_says(browser, text, since, timeout=30):
    """The first line the pages print after line `since` that holds `text`."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for line in browser.console[since:]:
            if text in line:
                return line
        time.sleep(0.05)
    raise AssertionError(f'no console line with {text!r} in {timeout} s')


def load_serve_web():
    path = os.path.join(ROOT, 'scripts', 'serve-web')
    spec = importlib.util.spec_from_loader('serve_web', importlib.machinery.SourceFileLoader(
        'serve_web', path))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


class Site:
    """The page's files with the test's configuration documents, served by this process on
    127.0.0.1 as scripts/serve-web serves them; /slow.json is answered only once the test ends."""

    def __init__(self, folder):
        released = threading.Event()

        class Handler(load_serve_web().PageHandler):
            def do_GET(self):
                if self.path.startswith('/slow.json'):
                    released.wait(120)
                    return
                super().do_GET()

        self.released = released
        self.server = http.server.ThreadingHTTPServer(
            ('127.0.0.1', 0), functools.partial(Handler, directory=folder))
        self.server.daemon_threads = True
        # The browser drops the too large answer mid-way: the broken pipe is expected.
        self.server.handle_error = lambda request, address: None
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = f'http://127.0.0.1:{self.server.server_address[1]}/'

    def stop(self):
        self.released.set()
        self.server.shutdown()
        self.server.server_close()


class RemoteConfiguration:
    """The page's own server holds the configuration the page is pointed at: its values take
    effect; a document too large, one the server lacks, one of another origin or one the server
    never answers fails as a file would, and the game goes on with what it had. The unanswered
    one is left waiting for its 30 s while the rest of the test runs; finish() sees it fail."""

    def __init__(self, page):
        self.folders = [tempfile.TemporaryDirectory(prefix='skylift-site-'),
                        tempfile.TemporaryDirectory(prefix='skylift-chromium-')]
        site, profile = (folder.name for folder in self.folders)
        for name in os.listdir(page):
            os.symlink(os.path.join(os.path.abspath(page), name), os.path.join(site, name))
        with open(os.path.join(site, 'remote-config.json'), 'w') as out:
            out.write('{"2": 45, "7": "seven"}')
        with open(os.path.join(site, 'too-large.json'), 'wb') as out:
            out.truncate((64 << 20) + 1)
        self.site = Site(site)
        self.browser = Browser(profile)
        self.base = self.site.url + QUERY + ONLINE + '&remoteConfig.source='
        self.tab = None

    def show(self, source, said):
        """Opens the page pointed at `source`; the console line that holds `said`."""
        since = len(self.browser.console)
        if self.tab is None:
            self.tab = self.browser.open(self.base + source)
        else:
            self.tab.navigate(self.base + source)
        return since, self.said(said, since)

    def said(self, text, since, timeout=30):
        line = console_says(self.browser, text, since, timeout)
        if 'cannot read' in text:
            console_says(self.browser, 'RemoteConfig_FetchComplete was unsuccessful', since)
        step(f'remote configuration: {line.split(" ", 1)[1]}')
        return line

    def start(self):
        other = self.site.url.replace('127.0.0.1', 'localhost') + 'remote-config.json'
        for source, said in [
                ('/remote-config.json', 'remote config: {"1":"100","2":"45","3":"1","4":"1","7":"seven"}'),
                ('/too-large.json', "remote config: cannot read '/too-large.json': larger than 67108864 bytes"),
                ('/absent.json', "remote config: cannot read '/absent.json': the server answered 404"),
                (other, f"remote config: cannot read '{other}': not an address of the page's own server")]:
            self.show(source, said)
        self.slow_since = len(self.browser.console)
        self.tab.navigate(self.base + '/slow.json')
        gameplay(self.tab)
        step('remote configuration: the game plays while its server keeps the answer')

    def finish(self):
        self.said("remote config: cannot read '/slow.json': no answer in 30 s", self.slow_since,
                  timeout=60)

    def stop(self, failed):
        if failed:
            print('\n'.join('console: ' + line for line in self.browser.console[-40:]))
        self.browser.stop(signal.SIGKILL)
        self.site.stop()
        for folder in self.folders:
            folder.cleanup()


def main():
    page, artifacts = sys.argv[1:3]
    remote = RemoteConfiguration(page)
    server = Server(page)
    browsers = []
    failed = True
    with tempfile.TemporaryDirectory(prefix='skylift-chromium-') as profile:
        try:
            remote.start()
            browser = Browser(profile)
            browsers.append(browser)
            url = server.url + QUERY
            tab = browser.open(url)
            first = tab.wait_for('s.scene === "Loading Scene"', timeout=60)
            tab.screenshot(os.path.join(artifacts, 'web-first-frame.png'))
            step(f'the loading scene draws (frame {first["frame"]})')

            start = gameplay(tab)
            step(f'the gameplay scene appears at frame {start["frame"]}')

            # A 9:20 phone is filled: the canvas covers the whole viewport and the game's screen
            # takes its shape (405 wide, 405 x 915 / 412 tall, counted from the canvas's pixels
            # at the pixel ratio), so no band is left above or below.
            canvas = tab.evaluate('(() => { const r = document.getElementById("canvas")'
                                  '.getBoundingClientRect();'
                                  ' return [r.left, r.top, r.width, r.height]; })()')
            check(canvas == [0, 0, Tab.WIDTH, Tab.HEIGHT], f'the canvas covers {canvas}')
            screen = start['screen']
            shape = 405 * Tab.HEIGHT / Tab.WIDTH
            check(screen['width'] == 405 and abs(screen['height'] - shape) < 1,
                  f"the game's screen is {screen}, not 405x{shape:.1f}")
            step(f"the game's screen fills the phone: {screen['width']}x{screen['height']}")

            before = lift(tab, 10)
            after = tab.wait_for(f's.strength > {before["strength"]}')
            tab.screenshot(os.path.join(artifacts, 'web-after-taps.png'))
            step(f'ten taps raise the strength from {before["strength"]} to {after["strength"]}')

            tab.tap(*SELL)
            sold = tab.wait_for(f's.money > {before["money"]}')
            step(f'a sale gives money: {sold["money"]}')

            lift(tab, 5)
            kept = tab.wait_for('s.strength > 0')
            tab.reload()
            reloaded = gameplay(tab)
            check(reloaded['strength'] >= kept['strength'] and reloaded['money'] >= kept['money'],
                  f'after a reload {reloaded}, before {kept}')
            step(f'a reload keeps strength {kept["strength"]} and money {kept["money"]}')

            # A browser killed as a whole may come back with its localStorage some seconds older
            # than the save's last copy: the journal's old entry must not take the strength back.
            tab.evaluate(KEEP_FIRST_STRENGTH_ENTRY)
            lift(tab, 4)
            stale = tab.wait_until('window.firstStrengthEntry')
            shown = tab.wait_until(f'{JOURNAL} === 0 && window.skylift')
            tab.close()
            tab = browser.open(url, setup=[PUT_BACK.replace('ENTRY', json.dumps(stale))])
            reopened = gameplay(tab)
            check(reopened['strength'] >= shown['strength'],
                  f'over an old journal {reopened}, shown before {shown}')
            step(f'an old journal entry ({stale}) leaves strength {shown["strength"]} as it was')

            frame = tab.wait_for('s.scene === "Gameplay"')
            tab.tap(*CHARACTER)
            reported = tab.wait_for(f's.strength > {frame["strength"]}')
            tab.crash()
            tab = browser.open(url)
            reopened = gameplay(tab)
            check(reopened['strength'] >= reported['strength'],
                  f'after the crash {reopened}, reported before it {reported}')
            step(f'a renderer crashed right after a tap keeps strength {reported["strength"]}')

            second = browser.open(url)
            said = second.wait_until('!document.getElementById("notice").hidden && '
                                     'document.getElementById("notice").textContent')
            check('another tab' in said, f'the second tab says {said!r}')
            check(second.evaluate('typeof window.Module === "undefined" && !window.skylift'),
                  'the second tab started the game')
            tab.wait_for(f's.frame > {reopened["frame"]}')
            step(f'a second tab does not start the game: "{said}"')
            second.close()

            # A kill of the whole browser may lose what the browser had not written to its disk
            # yet (its localStorage, the journal, lags far behind), never the save: once the
            # journal is empty, the save's last copy holds all that the page showed.
            last = tab.wait_until(f'{JOURNAL} === 0 && window.skylift')
            browser.stop(signal.SIGKILL)
            browser = Browser(profile)
            browsers.append(browser)
            tab = browser.open(url)
            restarted = gameplay(tab)
            check(restarted['strength'] >= last['strength'] and
                  restarted['money'] >= last['money'],
                  f'after the browser was killed {restarted}, shown with the journal empty {last}')
            step(f'the browser killed and started again opens the save: {restarted}')

            tab.wait_until('navigator.serviceWorker.controller')
            tab.send('Network.enable')
            tab.send('Network.emulateNetworkConditions', {'offline': True, 'latency': 0,
                                                          'downloadThroughput': -1,
                                                          'uploadThroughput': -1})
            server.stop()
            tab.reload()
            offline = gameplay(tab)
            check(offline['money'] >= sold['money'], f'offline {offline}')
            step('with no network and no server a reload starts the game from the service worker')
            remote.finish()
            failed = False
        except Exception:
            for running in browsers:
                print('\n'.join('console: ' + line for line in running.console[-40:]))
            raise
        finally:
            for running in browsers:
                running.stop(signal.SIGKILL)
            server.stop()
            remote.stop(failed)
    print('page test passed')


if __name__ == '__main__':
    main()
