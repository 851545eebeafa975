"""The game's page in a real headless Chromium, driven as a player would: clicks and keys sent
as the browser's own input events, at the places of the game's widgets, and screenshots of the
screen read back as pixels. Shared by the browser tests, the start-up benchmark and the
screenshot tool."""
import base64
import contextlib
import json
import os
import struct
import subprocess
import sys
import tempfile
import time
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.join(HERE, '..', '..', 'web', 'serve.py')


@contextlib.contextmanager
def served(folder):
    """The folder on a local web server, for as long as the block runs; yields its address."""
    server = subprocess.Popen([sys.executable, SERVER, folder], stdout=subprocess.PIPE, text=True)
    try:
        yield server.stdout.readline().strip()
    finally:
        server.terminate()
        server.wait()


def chromium(pixel_ratio=1):
    """A fresh headless Chromium with WebGL on software, no network beyond this machine."""
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for flag in ('--headless=new', '--no-sandbox', '--use-angle=swiftshader',
                 '--enable-unsafe-swiftshader', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync', '--disable-quic',
                 '--no-first-run', '--disable-dev-shm-usage', '--window-size=1400,820',
                 f'--force-device-scale-factor={pixel_ratio}',
                 f'--user-data-dir={tempfile.mkdtemp(prefix="chromium-")}'):
        options.add_argument(flag)
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)


def decode_png(data):
    """(width, height, rows of (r, g, b) tuples) of an 8-bit RGB or RGBA PNG, as Chromium writes
    them."""
    assert data[:8] == b'\x89PNG\r\n\x1a\n'
    at, idat = 8, b''
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', body)
            assert depth == 8 and colour in (2, 6) and interlace == 0
        elif kind == b'IDAT':
            idat += body
        at += 12 + length
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            up_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else up_left)) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


class Page:
    """The game's page in a browser: its windows as the probe reports them, and input."""

    def __init__(self, driver, address):
        self.driver = driver
        driver.get(address)
        self.origin = None

    def windows(self):
        """The visible windows, each a dict with its widgets; None before the game runs."""
        text = self.driver.execute_script(
            'return window.gameModule ? gameModule.UTF8ToString(gameModule._page_probe()) : null')
        if text is None:
            return None
        if self.origin is None:
            rect = self.driver.execute_script(
                'const r = document.getElementById("screen").getBoundingClientRect();'
                'return [r.left, r.top];')
            self.origin = (rect[0], rect[1])
        return json.loads(text)

    def wait_for(self, condition, what, timeout=30):
        """The first non-false value of condition(), tried until timeout seconds have passed."""
        end = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > end:
                raise AssertionError(f'timed out waiting for {what}; windows: {self.windows()}')
            time.sleep(0.05)

    def window(self, name=None, title=None):
        """The visible window of that objectName (or title), or None."""
        for window in self.windows() or []:
            if (name is None or window['name'] == name) and (title is None or window['title'] == title):
                return window
        return None

    def wait_for_window(self, name=None, title=None, timeout=30):
        return self.wait_for(lambda: self.window(name, title), f'window {name or title}', timeout)

    def widget(self, window_name, widget_name=None, text=None, window_title=None):
        window = self.window(window_name, window_title)
        if window is None:
            return None
        for widget in window['widgets']:
            if (widget_name is None or widget['name'] == widget_name) and (text is None or widget.get('text') == text):
                return widget
        return None

    def page_point(self, place, dx=None, dy=None):
        """A point of a widget (its centre by default) in the page's CSS pixels."""
        x = place['x'] + (place['width'] / 2 if dx is None else dx)
        y = place['y'] + (place['height'] / 2 if dy is None else dy)
        return self.origin[0] + x, self.origin[1] + y

    def mouse(self, kind, point, count=1):
        self.driver.execute_cdp_cmd('Input.dispatchMouseEvent', {
            'type': kind, 'x': point[0], 'y': point[1], 'button': 'left',
            'buttons': 1 if kind == 'mousePressed' else 0, 'clickCount': count})

    def click(self, place, dx=None, dy=None):
        point = self.page_point(place, dx, dy)
        self.mouse('mouseMoved', point)
        self.mouse('mousePressed', point)
        self.mouse('mouseReleased', point)

    def double_click(self, place, dx=None, dy=None):
        point = self.page_point(place, dx, dy)
        self.mouse('mouseMoved', point)
        for count in (1, 2):
            self.mouse('mousePressed', point, count)
            self.mouse('mouseReleased', point, count)

    def type(self, text):
        """Keys as typed: digits and letters, then Enter for a line break."""
        for char in text:
            if char == '\n':
                key = {'key': 'Enter', 'code': 'Enter', 'windowsVirtualKeyCode': 13, 'text': '\r'}
            else:
                code = f'Digit{char}' if char.isdigit() else f'Key{char.upper()}'
                key = {'key': char, 'code': code, 'windowsVirtualKeyCode': ord(char.upper()), 'text': char}
            self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', {'type': 'keyDown', **key})
            self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', {
                'type': 'keyUp', **{k: v for k, v in key.items() if k != 'text'}})

    def grab(self, place=None):
        """(width, height, rows of pixels) of a widget's place on screen, or of the whole page,
        in device pixels."""
        arguments = {'format': 'png'}
        if place is not None:
            x, y = self.page_point(place, 0, 0)
            arguments['clip'] = {'x': x, 'y': y, 'width': place['width'], 'height': place['height'], 'scale': 1}
        shot = self.driver.execute_cdp_cmd('Page.captureScreenshot', arguments)
        return decode_png(base64.b64decode(shot['data']))

    def save_screenshot(self, path, place=None):
        arguments = {'format': 'png'}
        if place is not None:
            arguments['clip'] = {'x': self.origin[0] + place['x'], 'y': self.origin[1] + place['y'],
                                 'width': place['width'], 'height': place['height'], 'scale': 1}
        shot = self.driver.execute_cdp_cmd('Page.captureScreenshot', arguments)
        with open(path, 'wb') as out:
            out.write(base64.b64decode(shot['data']))

    def console(self):
        return [f'{entry["level"]} {entry["message"]}' for entry in self.driver.get_log('browser')]
