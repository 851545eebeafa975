"""What the browser tests share: a fresh page in a fresh browser for every case (Chromium, on a
desktop's view or a device's, or Firefox or WebKit on a desktop's), the steps every case takes
(the title, a level started, a prompt answered, the files the worker keeps), pressing the way
the device does (a tap on a touch screen, a click elsewhere), checks of a window fitted to the
view, and a failing case's screenshot and console kept.

A test file runs with its page folder and the test option's password:
    FILE.py PAGE_FOLDER PASSWORD [unittest arguments]
"""
import base64
import functools
import hashlib
import json
import os
import re
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'driver'))
from browser_page import ENGINES, SERVER, Server  # noqa: E402

PAGE_FOLDER = PASSWORD = None
TIME_UP = '糟糕！時間到了'
BACKGROUND = (51, 51, 51)  # the page's own colour around the game's window

# The page's files kept by the worker in charge, once it has them all.
KEPT = '''
const done = arguments[0];
(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  if (!registration || !registration.active || !navigator.serviceWorker.controller)
    return done(null);
  const names = (await caches.keys()).filter((name) => name.startsWith('spot-the-difference-'));
  if (names.length !== 1)
    return done(null);
  const kept = await (await caches.open(names[0])).keys();
  done({ cache: names[0], files: kept.map((request) => new URL(request.url).pathname.slice(1)) });
})().catch(() => done(null));
'''


# Holds back the page's fetches of pictures until the test lets them go, as a slow network would,
# and notes each picture asked for.
HOLD_PICTURES = '''
const fetchNow = window.fetch.bind(window);
let letGo;
const held = new Promise((resolve) => { letGo = resolve; });
window.letPicturesGo = () => letGo();
window.picturesAsked = [];
window.fetch = (input, init) => {
  const url = input instanceof Request ? input.url : String(input);
  if (!url.includes('/pictures/'))
    return fetchNow(input, init);
  picturesAsked.push(url.slice(url.lastIndexOf('/') + 1));
  return held.then(() => fetchNow(input, init));
};
'''


def is_red(p):
    return p[0] > 180 and p[1] < 90 and p[2] < 90


def is_green(p):
    return p[1] > 150 and p[0] < 110 and p[2] < 110


def is_dark(p):
    return max(p) < 80


def count(shot, test):
    return sum(1 for row in shot[2] for p in row if test(p))


def distinct_colours(shot):
    return len({p for row in shot[2] for p in row})


def keeps_failure(method):
    """Saves the screen and the console of a failing case, then fails it."""
    @functools.wraps(method)
    def run(self):
        try:
            method(self)
        except Exception:
            folder = os.path.join(PAGE_FOLDER, '..', 'page-test-failures')
            os.makedirs(folder, exist_ok=True)
            base = os.path.join(folder, f'{type(self).__name__}.{method.__name__}')
            if getattr(self, 'page', None) is not None:
                self.page.save_screenshot(base + '.png')
                with open(base + '.console.txt', 'w') as out:
                    out.write('\n'.join(self.page.console()))
            raise
    return run


def described(folder, name):
    """A file of the page as its build names it: its digest, as Subresource Integrity writes it,
    and its size."""
    with open(os.path.join(folder, name), 'rb') as file:
        data = file.read()
    return [f'sha256-{base64.b64encode(hashlib.sha256(data).digest()).decode()}', len(data)]


def cut_short(folder, name):
    """A file of the page sent cut short, as a broken upload or a dropped connection leaves it:
    half of it, with no compressed copy to stand in for it."""
    path = os.path.join(folder, name)
    with open(path, 'rb') as file:
        data = file.read()
    with open(path, 'wb') as file:
        file.write(data[:len(data) // 2])
    for suffix in ('.br', '.gz'):
        if os.path.exists(path + suffix):
            os.remove(path + suffix)


class PageCase(unittest.TestCase):
    """A case on the game's page, served for the class, in a fresh browser for each case; a
    failing case keeps its screenshot and console."""
    engine = 'Chromium'  # browser_page.ENGINES' name
    pixel_ratio = 1
    device = None  # browser_page.DEVICES' kind: a view, a ratio, and touch where it has a browser
    page_script = None  # run in the page before its own scripts
    opens_page = True  # each case starts on the page; else it opens it itself (open_page())

    def __init_subclass__(cls, **kwargs):
        super().__init_subclass__(**kwargs)
        for name, method in list(vars(cls).items()):
            if name.startswith('test') and callable(method):
                setattr(cls, name, keeps_failure(method))

    @classmethod
    def setUpClass(cls):
        cls.server = Server(PAGE_FOLDER)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def setUp(self):
        browser, page = ENGINES[self.engine]
        self.driver = browser(self.pixel_ratio, self.device)
        self.addCleanup(self.driver.quit)
        if self.page_script:
            self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': self.page_script})
        if self.opens_page:
            self.page = page(self.driver, self.server.address)

    def open_page(self, folder=None, program=None):
        """The page, in the browser, of the folder given (the page's own by default) on the
        server program given (web/serve.py by default) at the class's address."""
        if folder is not None or program is not None:
            self.server.stop()
            self.addCleanup(lambda: (self.server.stop(), self.server.serve(PAGE_FOLDER, SERVER)))
            self.server.serve(folder, program)
        self.page = ENGINES[self.engine][1](self.driver, self.server.address)
        return self.page

    def page_copy(self, mark=None):
        """A copy of the page's files, for a case to change. With a mark, a new build of the game:
        its index.html and page.js carry the mark, and its service worker names it as a build of
        its own and each of its files as it now is."""
        folder = tempfile.mkdtemp(prefix='page-')
        self.addCleanup(shutil.rmtree, folder)
        shutil.copytree(PAGE_FOLDER, folder, dirs_exist_ok=True)
        if mark is None:
            return folder
        with open(os.path.join(folder, 'index.html'), encoding='utf-8') as page:
            html = page.read().replace('<head>', f'<head>\n<meta name="build" content="{mark}">', 1)
        with open(os.path.join(folder, 'index.html'), 'w', encoding='utf-8') as page:
            page.write(html)
        with open(os.path.join(folder, 'page.js'), 'a', encoding='utf-8') as script:
            script.write(f"\nwindow.buildMark = '{mark}';\n")
        worker = os.path.join(folder, 'service_worker.js')
        with open(worker, encoding='utf-8') as script:
            text = script.read()
        text, named = re.subn(r"^const build = '[^']*';$", f"const build = '{mark}';", text, count=1,
                              flags=re.MULTILINE)
        self.assertEqual(named, 1)
        table = re.search(r'^const files = (\{.*\});$', text, flags=re.MULTILINE)
        files = {name: described(folder, name) for name in json.loads(table.group(1))}
        text = text[:table.start(1)] + json.dumps(files) + text[table.end(1):]
        with open(worker, 'w', encoding='utf-8') as script:
            script.write(text)
        return folder

    @property
    def touch(self):
        return self.device is not None and self.device.browser is not None

    def press(self, place, dx=None, dy=None):
        """A tap on a touch screen, a click elsewhere."""
        if self.touch:
            self.page.tap(place, dx, dy)
        else:
            self.page.click(place, dx, dy)

    def press_twice(self, place, dx=None, dy=None):
        if self.touch:
            self.page.double_tap(place, dx, dy)
        else:
            self.page.double_click(place, dx, dy)

    def title(self):
        return self.page.wait_for_window('Start', timeout=60)

    def press_widget(self, window, name):
        self.press(self.page.wait_for(lambda: self.page.widget(window, name), f'{window}.{name}'))

    def open_level_1(self):
        self.title()
        self.press_widget('Start', 'Command1')
        return self.page.wait_for_window('game_1')

    def start_level(self, number):
        self.press_widget(f'game_{number}', 'Command1')
        self.page.wait_for(lambda: not self.page.widget(f'game_{number}', 'Command1')['visible'],
                           'the level to start')

    def time_left(self, level):
        return float(self.page.widget(level, 'game_time_sec')['text'])

    def find(self, level, k, side=0):
        """Difference k found, through its hot-spot on one picture."""
        self.press(self.page.widget(level, f'Label{k}_{side}'))
        self.page.wait_for(lambda: self.page.window(level) is None
                           or self.page.widget(level, f'Shape{k}_0')['visible'], f'difference {k}')

    def hit_and_miss(self):
        """On level 1 started: a click on difference 1 circles it in red on both pictures and
        says how many are left; a click on a corner of a picture, where no difference is, takes
        five seconds and no more."""
        markers = [self.page.widget('game_1', f'Shape1_{side}') for side in (0, 1)]
        red_before = [count(self.page.grab(marker), is_red) for marker in markers]
        self.page.click(self.page.widget('game_1', 'Label1_0'))
        self.page.wait_for(lambda: self.page.widget('game_1', 'Shape1_0')['visible'], 'the circle')
        self.page.next_frame()
        for marker, before in zip(markers, red_before):
            self.assertGreater(count(self.page.grab(marker), is_red) - before, marker['width'], marker['name'])
        self.assertNotEqual(self.page.widget('game_1', 'game_msg')['text'], '')

        before = self.time_left('game_1')
        picture = self.page.widget('game_1', 'Picture1')
        self.page.click(picture, 8, picture['height'] - 8)
        self.page.wait_for(lambda: self.time_left('game_1') <= before - 5, 'the five seconds taken')
        self.assertGreaterEqual(self.time_left('game_1'), before - 6)

    def background(self, level='game_1'):
        """A place of the level's own background, in either arrangement of its window: beside the
        seconds display, on its right."""
        self.page.wait_for_window(level)
        seconds = self.page.widget(level, 'game_time_sec')
        return seconds, seconds['width'] + 20, seconds['height'] / 2

    def unlock_test_option(self, level='game_1'):
        """The password prompt by a double-click (a double tap) on the level's background."""
        self.press_twice(*self.background(level))
        return self.page.wait_for_window(title='Enter Password')

    def kept(self, pictures=False):
        """The one build kept and its files, once the page runs under the worker that keeps it;
        with pictures, once level 1's are among them too, in the set the screen needs."""
        def done():
            kept = self.driver.execute_async_script(KEPT)
            if kept and pictures:
                return kept if len([f for f in kept['files'] if f.startswith('pictures/level1_')]) == 2 else None
            return kept
        return self.page.wait_for(done, 'the page kept' + (' with its pictures' if pictures else ''))

    def field(self, prompt):
        return next(w for w in prompt['widgets'] if w['class'] == 'QLineEdit')

    def keyboard_at_prompt(self):
        """Waits for the page's own field to hold the keyboard, as it does once an open prompt's
        field is ready for it; returns the keyboard it asks for (its inputmode)."""
        return self.page.wait_for(lambda: self.driver.execute_script(
            'const e = document.activeElement; return e && e.id === "text-entry" && e.inputMode'), 'the keyboard')

    def answer_prompt(self, title, text):
        prompt = self.page.wait_for_window(title=title)
        self.press(self.field(prompt))
        self.page.type(text + '\n')
        self.page.wait_for(lambda: not self.page.window(title=title), f'the prompt "{title}" to close')

    def view(self):
        return self.driver.execute_script('return [innerWidth, innerHeight]')

    def largest_scale(self, window):
        """The largest scale at which a window, as the probe reports it, fits the view."""
        width, height = self.view()
        return min(width * self.page.scale / window['width'], height * self.page.scale / window['height'])

    def fits(self, name):
        """Whether the window lies in the view at nearly the largest scale that allows."""
        window = self.page.window(name)
        width, height = self.view()
        return (window is not None and window['x'] >= 0 and window['y'] >= 0
                and window['x'] + window['width'] <= width + 0.5 and window['y'] + window['height'] <= height + 0.5
                and self.page.scale >= 0.85 * self.largest_scale(window))

    def assert_fitted(self, name=None, title=None):
        """The window (a game's, by name, or a dialog, by title) is whole in the view, and a
        game's window as large as the view allows: at least 85 % of the largest size at which it
        fits, and at least its design size in a view larger than that.
        Judged on the page's layout and on the pixels: every window's box lies in the view, the
        page does not scroll, and the page's background ends at the window's edges."""
        window = self.page.wait_for_window(name, title)
        width, height = self.view()
        if name is not None:  # a game's window; a dialog has the scale of the window it is over
            scale = self.page.scale
            design = (window['width'] / scale, window['height'] / scale)
            largest = self.largest_scale(window)
            self.assertGreaterEqual(scale, 0.85 * largest, f'{name} at {scale:.3f} of {largest:.3f}')
            if width >= design[0] and height >= design[1]:
                self.assertGreaterEqual(scale, 1, f'{name} smaller than designed')
        boxes = self.driver.execute_script('''
            const screen = document.getElementById('qt-shadow-container').shadowRoot;
            return [...screen.querySelectorAll('.qt-window')].filter((w) => w.style.display !== 'none')
                .map((w) => { const r = w.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; });''')
        for left, top, right, bottom in boxes:
            self.assertTrue(left >= 0 and top >= 0 and right <= width + 0.5 and bottom <= height + 0.5,
                            f'a window at {left, top, right, bottom} in a view of {width} x {height}')
        scrolled = self.driver.execute_script(
            'const e = document.scrollingElement; return [e.scrollWidth - innerWidth, e.scrollHeight - innerHeight, scrollX, scrollY]')
        self.assertEqual(scrolled, [0, 0, 0, 0], 'the page scrolls')
        if name is not None:
            self.assert_drawn_where(window)
            # No frame shows the caption: the page's title does.
            self.assertEqual(self.driver.title, window['title'])

    def assert_drawn_where(self, window):
        """The page's background shows all around the window's place, and nowhere inside it."""
        shot = self.page.screenshot(css_pixels=True)
        # The page's own buttons and notice in the margins are not the window.
        own = self.driver.execute_script(
            'return ["full-screen", "whole-pictures", "pictures-notice"].map((id) => document.getElementById(id))'
            '.filter((e) => !e.hidden).map((e) => { const r = e.getBoundingClientRect();'
            ' return [r.left, r.top, r.right, r.bottom]; });')
        for left, top, right, bottom in own:
            shot.paste(BACKGROUND, tuple(round(v) for v in (left - 1, top - 1, right + 1, bottom + 1)))
        mask = shot.point(lambda v: 0 if v == BACKGROUND[0] else 255).convert('L')
        left, top, right, bottom = mask.getbbox()
        expected = (window['x'], window['y'], window['x'] + window['width'], window['y'] + window['height'])
        for drawn, placed in zip((left, top, right, bottom), expected):
            self.assertAlmostEqual(drawn, placed, delta=2, msg=f'drawn at {left, top, right, bottom}, placed at {expected}')


def run_tests():
    global PAGE_FOLDER, PASSWORD
    PAGE_FOLDER, PASSWORD = sys.argv[1], sys.argv[2]
    unittest.main(module='__main__', argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
