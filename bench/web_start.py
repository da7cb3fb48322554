#!/usr/bin/env python3
"""How long a phone waits for the game's page: from the page's request to the loading scene's
first frame, in headless Chromium on 127.0.0.1, with a cold cache (a new profile) and from the
service worker (a reload after one visit); and what the page downloads at gzip -9.

    bench/web_start.py PAGE_FOLDER [RUNS]
"""
import gzip
import os
import signal
import statistics
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), 'tests', 'web'))
from cdp import Browser  # noqa: E402
from page_test import QUERY, Server  # noqa: E402

# performance.now() counts from the page's request; the first window.skylift of the loading
# scene is its first frame.
FIRST_FRAME = '''(() => {
    let state;
    Object.defineProperty(window, 'skylift', {configurable: true, get: () => state, set: value => {
        if (!window.skyliftFirstFrameAt && value && value.scene === 'Loading Scene') {
            window.skyliftFirstFrameAt = performance.now();
        }
        state = value;
    }});
})();'''


def first_frame_seconds(tab):
    return tab.wait_until('window.skyliftFirstFrameAt', timeout=60) / 1000.0


def figures(name, seconds):
    print(f'{name}: min {min(seconds):.3f} s, median {statistics.median(seconds):.3f} s, '
          f'max {max(seconds):.3f} s ({len(seconds)} runs)')


def main():
    page = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    total = 0
    for name in sorted(os.listdir(page)):
        with open(os.path.join(page, name), 'rb') as file:
            size = len(gzip.compress(file.read(), 9))
        total += size
        print(f'{name}: {size} bytes at gzip -9')
    print(f'download: {total / 1e6:.2f} MB at gzip -9')
    server = Server(page)
    cold, warm = [], []
    try:
        for _ in range(runs):
            with tempfile.TemporaryDirectory(prefix='skylift-bench-') as profile:
                browser = Browser(profile)
                try:
                    tab = browser.open(server.url + QUERY, setup=[FIRST_FRAME])
                    cold.append(first_frame_seconds(tab))
                    tab.wait_until('navigator.serviceWorker.controller')
                    for _ in range(2):
                        tab.reload()
                        warm.append(first_frame_seconds(tab))
                finally:
                    browser.stop(signal.SIGKILL)
    finally:
        server.stop()
    figures('request to first frame, cold cache', cold)
    figures('request to first frame, from the service worker', warm)


if __name__ == '__main__':
    main()
