"""A headless Chromium driven through the DevTools protocol over --remote-debugging-pipe: no
port, no downloaded packages. Every browser runs in a process group of its own and is stopped
by its process id."""
import base64
import fcntl
import json
import os
import queue
import shutil
import signal
import subprocess
import threading
import time

FLAGS = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync',
         '--remote-debugging-pipe']


class ProtocolError(RuntimeError):
    pass


def chromium():
    for name in ('chromium', 'chromium-browser', 'google-chrome'):
        if shutil.which(name):
            return shutil.which(name)
    raise RuntimeError('no chromium on PATH')


class Browser:
    def __init__(self, profile):
        self.profile = profile
        commands_in, self._commands = os.pipe()
        self._replies, replies_out = os.pipe()
        # The browser reads its commands on fd 3 and writes its replies to fd 4.
        high_in = fcntl.fcntl(commands_in, fcntl.F_DUPFD, 10)
        high_out = fcntl.fcntl(replies_out, fcntl.F_DUPFD, 10)
        os.close(commands_in)
        os.close(replies_out)

        def wire():
            os.dup2(high_in, 3)
            os.dup2(high_out, 4)

        flags = FLAGS + [f'--user-data-dir={profile}']
        if os.geteuid() == 0:
            flags.append('--no-sandbox')
        self.process = subprocess.Popen([chromium()] + flags + ['about:blank'],
                                        preexec_fn=wire, pass_fds=(3, 4), start_new_session=True,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(high_in)
        os.close(high_out)
        self._next_id = 0
        self._lock = threading.Lock()
        self._waiting = {}
        self.events = queue.Queue()
        self.console = []
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        buffer = b''
        while True:
            try:
                chunk = os.read(self._replies, 1 << 16)
            except OSError:
                chunk = b''
            if not chunk:
                break
            buffer += chunk
            while b'\0' in buffer:
                message, buffer = buffer.split(b'\0', 1)
                reply = json.loads(message)
                if 'id' in reply:
                    with self._lock:
                        slot = self._waiting.pop(reply['id'], None)
                    if slot:
                        slot.put(reply)
                else:
                    self._note(reply)
                    self.events.put(reply)
        with self._lock:
            for slot in self._waiting.values():
                slot.put({'error': {'message': 'the browser closed its pipe'}})
            self._waiting.clear()

    def _note(self, event):
        """Keeps what the pages print, for a failure's report."""
        if event.get('method') == 'Runtime.consoleAPICalled':
            self.console.append(event.get('sessionId', '')[:6] + ' ' + ' '.join(
                str(a.get('value', a.get('description', ''))) for a in event['params']['args']))
        elif event.get('method') == 'Runtime.exceptionThrown':
            details = event['params']['exceptionDetails']
            self.console.append('exception: ' + details.get('exception', {}).get(
                'description', details.get('text', '')))

    def send(self, method, params=None, session=None, timeout=30):
        with self._lock:
            self._next_id += 1
            ident = self._next_id
            slot = queue.Queue()
            self._waiting[ident] = slot
        message = {'id': ident, 'method': method, 'params': params or {}}
        if session:
            message['sessionId'] = session
        os.write(self._commands, json.dumps(message).encode() + b'\0')
        try:
            reply = slot.get(timeout=timeout)
        except queue.Empty:
            raise ProtocolError(f'{method}: no reply in {timeout} s')
        if 'error' in reply:
            raise ProtocolError(f'{method}: {reply["error"].get("message")}')
        return reply.get('result', {})

    def open(self, url, setup=()):
        """A new tab with a phone's screen and touch, navigated to url; its session."""
        target = self.send('Target.createTarget', {'url': 'about:blank'})['targetId']
        session = self.send('Target.attachToTarget', {'targetId': target, 'flatten': True})['sessionId']
        tab = Tab(self, target, session)
        tab.phone()
        for script in setup:
            self.send('Page.addScriptToEvaluateOnNewDocument', {'source': script}, session)
        tab.navigate(url)
        return tab

    def stop(self, sig=signal.SIGTERM):
        """Stops the browser and everything it started, by the process group of its id."""
        if self.process.poll() is None:
            try:
                os.killpg(self.process.pid, sig)
            except ProcessLookupError:
                pass
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()
        for fd in (self._commands, self._replies):
            try:
                os.close(fd)
            except OSError:
                pass


class Tab:
    WIDTH, HEIGHT, PIXEL_RATIO = 412, 915, 2.625

    def __init__(self, browser, target, session):
        self.browser, self.target, self.session = browser, target, session

    def send(self, method, params=None, timeout=30):
        return self.browser.send(method, params, self.session, timeout)

    def phone(self):
        self.send('Page.enable')
        self.send('Runtime.enable')
        self.send('Emulation.setDeviceMetricsOverride',
                  {'width': self.WIDTH, 'height': self.HEIGHT,
                   'deviceScaleFactor': self.PIXEL_RATIO, 'mobile': True})
        self.send('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})

    def navigate(self, url):
        self.send('Page.navigate', {'url': url})

    def reload(self, timeout=30):
        """Reloads the page and returns once the new document runs (the old one is marked)."""
        self.evaluate('window.skyliftOldDocument = true')
        self.send('Page.reload')
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                if self.evaluate('window.skyliftOldDocument === undefined && '
                                 'document.readyState !== "loading"', timeout=5):
                    return
            except ProtocolError:
                pass  # the old document went while it was asked
            self.send('Runtime.evaluate', {'expression': 'new Promise(r => setTimeout(r, 50))',
                                           'awaitPromise': True})
        raise ProtocolError(f'the page did not reload in {timeout} s')

    def evaluate(self, expression, timeout=30):
        result = self.send('Runtime.evaluate', {'expression': expression, 'awaitPromise': True,
                                                'returnByValue': True}, timeout=timeout + 5)
        if 'exceptionDetails' in result:
            raise ProtocolError(result['exceptionDetails'].get('exception', {}).get(
                'description', result['exceptionDetails'].get('text')))
        return result['result'].get('value')

    def wait_for(self, condition, timeout=30):
        """The page's window.skylift once `condition` (JavaScript over `s`) holds, checked on
        every frame the page draws; the page's own timer gives up after timeout seconds."""
        script = f'''new Promise((resolve, reject) => {{
            const giveUp = setTimeout(() => reject(new Error(
                'waited {timeout} s for {condition.replace("'", "")}; skylift is ' +
                JSON.stringify(window.skylift) + ', the page says ' +
                JSON.stringify(document.getElementById('notice') &&
                               document.getElementById('notice').textContent))), {timeout * 1000});
            const look = () => {{
                const s = window.skylift;
                if (s && ({condition})) {{ clearTimeout(giveUp); resolve(s); }}
                else requestAnimationFrame(look);
            }};
            look();
        }})'''
        return self.evaluate(script, timeout)

    def wait_until(self, expression, timeout=30):
        """Waits, a frame at a time, until a JavaScript expression about the page holds."""
        script = f'''new Promise((resolve, reject) => {{
            const giveUp = setTimeout(() => reject(new Error('waited {timeout} s for the page')),
                                      {timeout * 1000});
            const look = () => {{
                let value; try {{ value = ({expression}); }} catch (e) {{}}
                if (value) {{ clearTimeout(giveUp); resolve(value); }}
                else setTimeout(look, 16);
            }};
            look();
        }})'''
        return self.evaluate(script, timeout)

    def screen_point(self, x, up):
        """A point of the game's screen, x pixels from its left edge and `up` above its bottom
        edge, as a point of the page. The game publishes its screen's size, which takes the
        phone's shape."""
        left, top, width, height, screen_w, screen_h = self.evaluate(
            '(() => { const r = document.getElementById("canvas").getBoundingClientRect();'
            ' const s = window.skylift.screen;'
            ' return [r.left, r.top, r.width, r.height, s.width, s.height]; })()')
        return left + x * width / screen_w, top + (screen_h - up) * height / screen_h

    def tap(self, x, up):
        px, py = self.screen_point(x, up)
        point = {'x': px, 'y': py, 'radiusX': 4, 'radiusY': 4, 'force': 1, 'id': 1}
        self.send('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [point]})
        self.send('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})

    def screenshot(self, path):
        data = self.send('Page.captureScreenshot', {'format': 'png'})['data']
        with open(path, 'wb') as out:
            out.write(base64.b64decode(data))

    def crash(self):
        try:
            self.send('Page.crash', timeout=5)
        except ProtocolError:
            pass  # the renderer died before it could answer

    def close(self):
        self.browser.send('Target.closeTarget', {'targetId': self.target})
