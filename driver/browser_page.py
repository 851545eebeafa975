"""The game's page in a real headless Chromium, driven as a player would: clicks, taps and keys
sent as the browser's own input events, at the places of the game's widgets, on the views of
desktops, laptops, tablets and phones, and screenshots of the screen read back as pixels; and in
Firefox and WebKit, on a desktop's view, with the input their WebDriver takes. The browser's side
of the driver that the window tests, tools and benchmarks share: the page's tests (tests/web/),
the start-up benchmark and the screenshot tool."""
import base64
import collections
import contextlib
import io
import json
import os
import shutil
import subprocess
import sys
import sysconfig
import tempfile
import threading
import time

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.webkitgtk.service import Service as WebKitService

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.join(HERE, '..', 'web', 'serve.py')
MINIBROWSER = f'/usr/lib/{sysconfig.get_config_var("MULTIARCH")}/webkit2gtk-4.1/MiniBrowser'
# Firefox's own traffic that would leave this machine: its checks for a captive portal and for
# being online.
FIREFOX_PREFS = {'network.captive-portal-service.enabled': False, 'network.connectivity-service.enabled': False,
                 'app.update.enabled': False, 'datareporting.policy.dataSubmissionEnabled': False}
VIEW = (1400, 820)  # Firefox's and WebKit's view, a desktop browser's, in CSS pixels

ANDROID = ('Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) '
           'Chrome/130.0.0.0 Mobile Safari/537.36', 'Linux armv8l')
IPAD = ('Mozilla/5.0 (iPad; CPU OS 17_5 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) '
        'Version/17.5 Mobile/15E148 Safari/604.1', 'iPad')

# A browser's view: its size in CSS pixels, its device pixel ratio, and for a phone or a tablet
# its touch screen and the user agent and platform its browser reports.
Device = collections.namedtuple('Device', 'width height ratio browser', defaults=(None,))
DEVICES = {
    'phone on its side': Device(844, 390, 3, ANDROID),
    'phone upright': Device(390, 844, 3, ANDROID),
    'tablet upright': Device(820, 1180, 2, IPAD),
    'tablet on its side': Device(1180, 820, 2, IPAD),
    'laptop': Device(1366, 657, 1),
    'desktop': Device(1920, 969, 1),
}


# The keys of the characters a number is written with besides digits: their codes and Windows'
# virtual key codes, which for these are not the characters' own.
PUNCTUATION_KEYS = {'.': ('Period', 190), '-': ('Minus', 189)}


def turned(device):
    """The same device held the other way."""
    return device._replace(width=device.height, height=device.width)


class Server:
    """The folder on a local web server; stop() and serve() take it down and bring it up again
    (another folder, or another server program taking web/serve.py's arguments, if given) at the
    same address, as a site would be updated, go offline or move to another server."""

    def __init__(self, folder):
        self.folder, self.port, self.process, self.program = folder, 0, None, SERVER
        self.serve()

    def serve(self, folder=None, program=None):
        self.folder = folder or self.folder
        self.program = program or self.program
        self.process = subprocess.Popen([sys.executable, self.program, self.folder, str(self.port)],
                                        stdout=subprocess.PIPE, text=True)
        self.address = self.process.stdout.readline().strip()
        self.port = int(self.address.rsplit(':', 1)[1].strip('/'))

    def stop(self):
        if self.process is not None:
            self.process.terminate()
            self.process.wait()
            self.process.stdout.close()
            self.process = None


@contextlib.contextmanager
def served(folder):
    """The folder on a local web server, for as long as the block runs; yields its address."""
    server = Server(folder)
    try:
        yield server.address
    finally:
        server.stop()


def chromium(pixel_ratio=1, device=None):
    """A fresh headless Chromium with no network beyond this machine, at a device pixel ratio,
    or emulating a device: its view, ratio, and for a phone or tablet its touch screen and its
    browser's user agent, set before any page is opened."""
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    flags = ['--headless=new', '--disable-background-networking', '--disable-component-update',
             '--disable-sync', '--disable-quic', '--no-first-run', '--disable-dev-shm-usage',
             '--window-size=1400,820', f'--force-device-scale-factor={pixel_ratio}',
             f'--user-data-dir={tempfile.mkdtemp(prefix="chromium-")}']
    if hasattr(os, 'geteuid') and os.geteuid() == 0:
        flags.append('--no-sandbox')  # Chromium's sandbox does not run as root
    for flag in flags:
        options.add_argument(flag)
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    if device is not None:
        emulate(driver, device)
    return driver


def emulate(driver, device):
    """The view of a device; turning a device is emulating it again the other way."""
    mobile = device.browser is not None
    angle = 0 if device.width < device.height else 90
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
        'width': device.width, 'height': device.height, 'deviceScaleFactor': device.ratio,
        'mobile': mobile, 'screenWidth': device.width, 'screenHeight': device.height,
        'screenOrientation': {'type': 'portraitPrimary' if angle == 0 else 'landscapePrimary',
                              'angle': angle}})
    if mobile:
        driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})
        user_agent, platform = device.browser
        driver.execute_cdp_cmd('Emulation.setUserAgentOverride', {'userAgent': user_agent, 'platform': platform})


def desktop_view_only(engine, pixel_ratio, device):
    if pixel_ratio != 1 or device is not None:
        raise ValueError(f'{engine} is driven on a desktop\'s view at a pixel ratio of 1 only')


class Firefox:
    """Debian's Firefox ESR, headless, in a fresh profile, on a desktop's view, driven over
    WebDriver BiDi, which Firefox speaks itself (Debian has no geckodriver), through a WebSocket
    of Debian's python3-websockets. Answers what Page asks of selenium's driver, and EnginePage's
    input and screenshots."""

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix='firefox-')
        with open(os.path.join(self.profile, 'user.js'), 'w') as prefs:
            for name, value in FIREFOX_PREFS.items():
                prefs.write(f'user_pref({json.dumps(name)}, {json.dumps(value)});\n')
        self.process = subprocess.Popen(
            ['/usr/bin/firefox-esr', '--headless', '--no-remote', '--profile', self.profile,
             '--remote-debugging-port', '0', 'about:blank'],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, encoding='utf-8', errors='replace')
        self.socket, self.next_id, self.lines = None, 0, []
        try:
            # Firefox says where it listens, on a port of its own choosing.
            for line in self.process.stderr:
                if 'WebDriver BiDi listening on ' in line:
                    address = line.split('WebDriver BiDi listening on ', 1)[1].strip()
                    break
            else:
                raise RuntimeError(f'Firefox ended before it listened ({self.process.wait()})')
            threading.Thread(target=self.process.stderr.read, daemon=True).start()  # the rest, unread
            from websockets.sync.client import connect  # Debian's python3-websockets, for Firefox alone
            self.socket = connect(f'{address}/session', max_size=None, open_timeout=60)
            self.version = self.call('session.new', capabilities={})['capabilities']['browserVersion']
            self.context = self.call('browsingContext.getTree')['contexts'][0]['context']
            self.call('browsingContext.setViewport', context=self.context,
                      viewport={'width': VIEW[0], 'height': VIEW[1]})
            self.call('session.subscribe', events=['log.entryAdded'])
        except BaseException:
            self.quit()
            raise

    def call(self, method, **params):
        """One command, answered; the events that come meanwhile are the console's lines."""
        self.next_id += 1
        self.socket.send(json.dumps({'id': self.next_id, 'method': method, 'params': params}))
        while True:
            message = json.loads(self.socket.recv(timeout=120))
            if message.get('type') == 'event':
                if message['method'] == 'log.entryAdded':
                    entry = message['params']
                    self.lines.append(f'{entry.get("level")} {entry.get("text")}')
                continue
            if message.get('id') != self.next_id:
                continue
            if message.get('type') == 'error':
                raise RuntimeError(f'Firefox, {method}: {message.get("error")}: {message.get("message")}')
            return message['result']

    def get(self, address):
        self.call('browsingContext.navigate', context=self.context, url=address, wait='complete')

    def refresh(self):
        self.call('browsingContext.reload', context=self.context, wait='complete')

    def run(self, function, arguments):
        answer = self.call('script.callFunction', functionDeclaration=function, awaitPromise=True,
                           target={'context': self.context}, arguments=[bidi_value(a) for a in arguments],
                           serializationOptions={'maxObjectDepth': 20})
        if answer['type'] == 'exception':
            raise RuntimeError(f'Firefox, script: {answer["exceptionDetails"].get("text")}')
        return python_value(answer['result'])

    # A function's body, as WebDriver's Execute Script takes it; an async one is handed a
    # callback as its last argument and answers with what that is called with.
    def execute_script(self, body, *arguments):
        return self.run(f'function(...a) {{ return (function() {{ {body}\n}}).apply(this, a); }}', arguments)

    def execute_async_script(self, body, *arguments):
        return self.run(f'function(...a) {{ return new Promise((done) => (function() {{ {body}\n}})'
                        f'.apply(this, [...a, done])); }}', arguments)

    @property
    def title(self):
        return self.execute_script('return document.title')

    def pointer(self, steps):
        actions = []
        for kind, *place in steps:
            if kind == 'move':
                actions.append({'type': 'pointerMove', 'x': place[0], 'y': place[1]})
            else:
                actions.append({'type': 'pointerDown' if kind == 'down' else 'pointerUp', 'button': 0})
        self.call('input.performActions', context=self.context, actions=[
            {'type': 'pointer', 'id': 'mouse', 'parameters': {'pointerType': 'mouse'}, 'actions': actions}])

    def keys(self, text):
        actions = []
        for char in text:
            key = '\ue007' if char == '\n' else char  # a line break is the Enter key
            actions += [{'type': 'keyDown', 'value': key}, {'type': 'keyUp', 'value': key}]
        self.call('input.performActions', context=self.context, actions=[{'type': 'key', 'id': 'keyboard', 'actions': actions}])

    def view_png(self):
        # Firefox has refused a screenshot while the page was still loading; a moment later it
        # takes it.
        for attempt in range(1, 6):
            try:
                return base64.b64decode(self.call('browsingContext.captureScreenshot', context=self.context)['data'])
            except RuntimeError:
                if attempt == 5:
                    raise
                time.sleep(0.2 * attempt)

    def console(self):
        return list(self.lines)

    def quit(self):
        if self.socket is not None:
            with contextlib.suppress(Exception):
                self.call('browser.close')
            with contextlib.suppress(Exception):
                self.socket.close()
            self.socket = None
        if self.process.poll() is None:
            self.process.terminate()
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


def bidi_value(value):
    """A Python value as WebDriver BiDi takes it into a script."""
    if value is None:
        return {'type': 'null'}
    if isinstance(value, bool):
        return {'type': 'boolean', 'value': value}
    if isinstance(value, (int, float)):
        return {'type': 'number', 'value': value}
    if isinstance(value, str):
        return {'type': 'string', 'value': value}
    if isinstance(value, (list, tuple)):
        return {'type': 'array', 'value': [bidi_value(v) for v in value]}
    return {'type': 'object', 'value': [[str(k), bidi_value(v)] for k, v in value.items()]}


def python_value(remote):
    """What a script answered, as WebDriver BiDi serializes it, in Python's own values."""
    kind, value = remote.get('type'), remote.get('value')
    if kind in ('string', 'boolean'):
        return value
    if kind == 'number':
        return float(value) if isinstance(value, str) else value  # NaN, Infinity, -0
    if kind in ('array', 'set'):
        return [python_value(v) for v in value or []]
    if kind in ('object', 'map'):
        return {k if isinstance(k, str) else python_value(k): python_value(v) for k, v in value or []}
    return None


class WebKit(webdriver.WebKitGTK):
    """Debian's WebKitGTK: its MiniBrowser driven by WebKitWebDriver, on a desktop's view, on an
    X server of its own (Xvfb) that goes with it; with EnginePage's input and screenshots."""

    def __init__(self):
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(['/usr/bin/Xvfb', '-displayfd', str(write), '-nolisten', 'tcp',
                                      '-screen', '0', f'{VIEW[0] + 200}x{VIEW[1] + 200}x24'],
                                     pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as displays:
            display = displays.readline().strip()
        try:
            if not display:
                raise RuntimeError(f'Xvfb did not start ({self.xvfb.wait()})')
            options = webdriver.WebKitGTKOptions()
            options.binary_location = MINIBROWSER
            options.add_argument('--automation')
            # On that server even in a desktop's session, which may offer Wayland.
            environment = {**os.environ, 'DISPLAY': f':{display}', 'GDK_BACKEND': 'x11'}
            service = WebKitService('/usr/bin/WebKitWebDriver', env=environment)
            super().__init__(options=options, service=service)
            # The view is the window less the browser's own bar.
            self.set_window_size(*VIEW)
            inner = self.execute_script('return [innerWidth, innerHeight]')
            self.set_window_size(2 * VIEW[0] - inner[0], 2 * VIEW[1] - inner[1])
        except BaseException:
            self.stop_xvfb()
            raise

    def pointer(self, steps):
        actions = ActionBuilder(self)
        for kind, *point in steps:
            if kind == 'move':
                actions.pointer_action.move_to_location(*point)
            elif kind == 'down':
                actions.pointer_action.pointer_down()
            elif kind == 'up':
                actions.pointer_action.pointer_up()
            else:
                raise ValueError(f'no pointer step {kind}')
        actions.perform()

    def keys(self, text):
        ActionChains(self).send_keys(text.replace('\n', Keys.ENTER)).perform()

    def view_png(self):
        return self.get_screenshot_as_png()

    def console(self):
        return ['(WebKitWebDriver keeps no console)']

    def stop_xvfb(self):
        self.xvfb.terminate()
        self.xvfb.wait()

    def quit(self):
        try:
            super().quit()
        finally:
            self.stop_xvfb()


def firefox(pixel_ratio=1, device=None):
    desktop_view_only('Firefox', pixel_ratio, device)
    return Firefox()


def webkit(pixel_ratio=1, device=None):
    desktop_view_only('WebKit', pixel_ratio, device)
    return WebKit()


class Page:
    """The game's page in a browser: its windows as the probe reports them, and input."""

    def __init__(self, driver, address):
        self.driver = driver
        self.origin = None
        self.scale = None
        self.touch_id = 0
        driver.get(address)

    def windows(self):
        """The visible windows, each a dict with its widgets; None before the game runs."""
        text = self.driver.execute_script(
            'return window.gameModule ? gameModule.UTF8ToString(gameModule._page_probe()) : null')
        if text is None:
            return None
        report = json.loads(text)
        self.scale = report['scale']
        if self.origin is None:
            rect = self.driver.execute_script(
                'const r = document.getElementById("screen").getBoundingClientRect();'
                'return [r.left, r.top];')
            self.origin = (rect[0], rect[1])
        return report['windows']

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

    def next_frame(self):
        """Returns once the browser has drawn a frame after everything asked of it so far."""
        self.driver.execute_async_script(
            'const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done()));')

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

    def element(self, element_id):
        """The place of one of the page's own elements, as the probe reports a widget's."""
        x, y, width, height = self.driver.execute_script(
            'const r = document.getElementById(arguments[0]).getBoundingClientRect();'
            'return [r.x, r.y, r.width, r.height];', element_id)
        return {'x': x - self.origin[0], 'y': y - self.origin[1], 'width': width, 'height': height}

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

    def touch(self, kind, point=None, identifier=None):
        """A touch event of one finger; a new finger gets the next identifier unless given."""
        if kind == 'touchStart' and identifier is None:
            self.touch_id += 1
        finger = self.touch_id if identifier is None else identifier
        points = [] if point is None else [{'x': point[0], 'y': point[1], 'id': finger}]
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': kind, 'touchPoints': points})

    def tap(self, place, dx=None, dy=None, identifier=None):
        point = self.page_point(place, dx, dy)
        self.touch('touchStart', point, identifier)
        self.touch('touchEnd')

    def fingers(self, kind, points):
        """A touch event of several fingers at once, each a new finger at its touchStart."""
        ids = [self.touch_id + 1 + i for i in range(len(points))]
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {
            'type': kind, 'touchPoints': [{'x': x, 'y': y, 'id': i} for i, (x, y) in zip(ids, points)]})

    def pinch(self, centre, apart_from, apart_to, steps=8):
        """Two fingers set down on either side of a point of the page, apart_from CSS pixels apart,
        moved apart (or together) to apart_to, then lifted, as a player zooms in (or out)."""
        def points(apart):
            return [(centre[0] - apart / 2, centre[1]), (centre[0] + apart / 2, centre[1])]
        first, _ = points(apart_from)
        self.fingers('touchStart', [first])
        self.fingers('touchStart', points(apart_from))
        for step in range(1, steps + 1):
            self.fingers('touchMove', points(apart_from + (apart_to - apart_from) * step / steps))
            time.sleep(0.02)
        self.fingers('touchEnd', [])
        self.touch_id += 2

    def drag(self, start, end, steps=8):
        """One finger set down at a point of the page, moved to another and lifted."""
        self.fingers('touchStart', [start])
        for step in range(1, steps + 1):
            self.fingers('touchMove', [(start[0] + (end[0] - start[0]) * step / steps,
                                        start[1] + (end[1] - start[1]) * step / steps)])
            time.sleep(0.02)
        self.fingers('touchEnd', [])
        self.touch_id += 1

    def wheel(self, point, delta_y, ctrl=False):
        """A turn of the mouse's wheel over a point of the page, with Ctrl held or not."""
        self.driver.execute_cdp_cmd('Input.dispatchMouseEvent', {
            'type': 'mouseWheel', 'x': point[0], 'y': point[1], 'deltaX': 0, 'deltaY': delta_y,
            'modifiers': 2 if ctrl else 0})

    def double_tap(self, place, dx=None, dy=None):
        self.tap(place, dx, dy)
        time.sleep(0.1)
        self.tap(place, dx, dy)

    def type(self, text):
        """Keys as typed on a keyboard that sends each key: digits and letters, then Enter for a
        line break (a desktop's keyboard, or an iPad's on-screen one)."""
        for char in text:
            if char == '\n':
                key = {'key': 'Enter', 'code': 'Enter', 'windowsVirtualKeyCode': 13, 'text': '\r'}
            elif char in PUNCTUATION_KEYS:
                code, virtual = PUNCTUATION_KEYS[char]
                key = {'key': char, 'code': code, 'windowsVirtualKeyCode': virtual, 'text': char}
            else:
                code = f'Digit{char}' if char.isdigit() else f'Key{char.upper()}'
                key = {'key': char, 'code': code, 'windowsVirtualKeyCode': ord(char.upper()), 'text': char}
            self.key(key)

    def key(self, key):
        self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', {'type': 'keyDown', **key})
        self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', {
            'type': 'keyUp', **{k: v for k, v in key.items() if k != 'text'}})

    def commit(self, text):
        """Text as an Android keyboard commits it, several characters at once (a suggestion, a
        word of an input method), behind a key it cannot name."""
        self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', {
            'type': 'rawKeyDown', 'key': 'Unidentified', 'windowsVirtualKeyCode': 229})
        self.driver.execute_cdp_cmd('Input.insertText', {'text': text})
        self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', {
            'type': 'keyUp', 'key': 'Unidentified', 'windowsVirtualKeyCode': 229})

    def press_enter(self):
        self.key({'key': 'Enter', 'code': 'Enter', 'windowsVirtualKeyCode': 13, 'text': '\r'})

    def screenshot(self, place=None, css_pixels=False):
        """A PIL image of a widget's place on screen, or of the whole view, in device pixels or in
        CSS pixels."""
        arguments = {'format': 'png'}
        ratio = self.driver.execute_script('return devicePixelRatio')
        if place is not None or css_pixels:
            if place is None:
                size = self.driver.execute_script('return [innerWidth, innerHeight]')
                x, y, width, height = 0, 0, size[0], size[1]
            else:
                (x, y), width, height = self.page_point(place, 0, 0), place['width'], place['height']
            arguments['clip'] = {'x': x, 'y': y, 'width': width, 'height': height,
                                 'scale': 1 / ratio if css_pixels else 1}
        shot = self.driver.execute_cdp_cmd('Page.captureScreenshot', arguments)
        return Image.open(io.BytesIO(base64.b64decode(shot['data']))).convert('RGB')

    def grab(self, place=None):
        """(width, height, rows of pixels) of a widget's place on screen, or of the whole page,
        in device pixels."""
        image = self.screenshot(place)
        width, height = image.size
        pixels = list(image.getdata())
        return width, height, [pixels[y * width:(y + 1) * width] for y in range(height)]

    def save_screenshot(self, path, place=None):
        self.screenshot(place).save(path)

    def console(self):
        return [f'{entry["level"]} {entry["message"]}' for entry in self.driver.get_log('browser')]


class EnginePage(Page):
    """The page in Firefox or WebKit: clicks and keys as the pointer and key actions of their
    WebDriver, screenshots cut from one of the whole view, where Page uses Chromium's own
    protocol. Mouse and keyboard only: these engines are driven on a desktop's view."""

    def pointer(self, place, dx, dy, presses):
        x, y = self.page_point(place, dx, dy)
        self.driver.pointer([('move', round(x), round(y))] + [('down',), ('up',)] * presses)

    def click(self, place, dx=None, dy=None):
        self.pointer(place, dx, dy, 1)

    def double_click(self, place, dx=None, dy=None):
        self.pointer(place, dx, dy, 2)

    def type(self, text):
        self.driver.keys(text)

    def press_enter(self):
        self.driver.keys('\n')

    def screenshot(self, place=None, css_pixels=False):
        image = Image.open(io.BytesIO(self.driver.view_png())).convert('RGB')
        ratio = image.width / self.driver.execute_script('return innerWidth')
        if place is not None:
            (x, y), width, height = self.page_point(place, 0, 0), place['width'], place['height']
            image = image.crop(tuple(round(v * ratio) for v in (x, y, x + width, y + height)))
        if css_pixels and ratio != 1:
            image = image.resize((round(image.width / ratio), round(image.height / ratio)))
        return image

    def console(self):
        return self.driver.console()


# The engines the page is tested in: a fresh browser of each, taking (pixel_ratio, device), and the
# Page that drives it.
ENGINES = {'Chromium': (chromium, Page), 'Firefox': (firefox, EnginePage), 'WebKit': (webkit, EnginePage)}
