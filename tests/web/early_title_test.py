"""The title window the page shows before the game's module has arrived, in headless Chromium on
the views of a desktop, a phone on its side and upright, and a tablet, with the module held back
in the page until a case lets it go: the title drawn while not a byte of the module has come,
lined up with the game's own title window that takes its place (their screenshots match within
a small tolerance); a tap (or click) on its start button before the module is there opens level
1 once the game runs, exactly once; a tap elsewhere does nothing; and a module that cannot be
had still ends in the page's failure message.

    early_title_test.py PAGE_FOLDER PASSWORD [unittest arguments]

A failing case leaves its screenshot and the page's console in PAGE_FOLDER/../page-test-failures.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_case  # noqa: E402
from page_case import PageCase  # noqa: E402
from browser_page import DEVICES  # noqa: E402

# Holds back the page's fetch of its module until the case lets it go, or makes it fail, and
# notes whether it was asked for.
HOLD_MODULE = '''
const fetchNow = window.fetch.bind(window);
let letGo, fail;
const held = new Promise((resolve, reject) => { letGo = resolve; fail = reject; });
window.letModuleGo = () => letGo();
window.failModule = () => fail(new TypeError('the network is gone'));
window.moduleAsked = false;
window.fetch = (input, init) => {
  const url = input instanceof Request ? input.url : String(input);
  if (!url.endsWith('.wasm'))
    return fetchNow(input, init);
  moduleAsked = true;
  return held.then(() => fetchNow(input, init));
};
'''

EARLY = '''
const title = document.getElementById('early-title');
if (title.hidden || !title.complete || !title.naturalWidth)
  return null;
const r = title.getBoundingClientRect();
return [r.x, r.y, r.width, r.height];
'''

PLACE = '''
const r = document.getElementById(arguments[0]).getBoundingClientRect();
return {x: r.x, y: r.y, width: r.width, height: r.height};
'''


class EarlyTitleCase(PageCase):
    page_script = HOLD_MODULE

    def early(self):
        """The early title's place in CSS pixels of the view, once it is drawn; else None."""
        return self.driver.execute_script(EARLY)

    def early_place(self):
        x, y, width, height = self.page.wait_for(self.early, 'the early title', timeout=15)
        return {'x': x, 'y': y, 'width': width, 'height': height}

    def press_early(self, dx=None, dy=None):
        """A press on the early title's start button, or at a point of the title's picture."""
        place = self.driver.execute_script(PLACE, 'early-start') if dx is None else self.early_place()
        point = (place['x'] + (place['width'] / 2 if dx is None else dx),
                 place['y'] + (place['height'] / 2 if dy is None else dy))
        if self.touch:
            self.page.touch('touchStart', point)
            self.page.touch('touchEnd')
        else:
            for kind in ('mouseMoved', 'mousePressed', 'mouseReleased'):
                self.page.mouse(kind, point)

    # Catches a title that waits for the module, one drawn elsewhere than the game then draws
    # its own (a jump as it takes over), or one that is not the game's title window at all.
    def test_the_title_is_drawn_before_the_module_and_the_games_own_lines_up_with_it(self):
        place = self.early_place()
        self.assertTrue(self.driver.execute_script('return moduleAsked'))
        self.assertIsNone(self.page.windows(), 'the game ran without its module')
        early = self.page.screenshot(css_pixels=True)
        drawn = early.crop(tuple(round(v) for v in (place['x'], place['y'], place['x'] + place['width'],
                                                     place['y'] + place['height'])))
        self.assertGreater(len(set(drawn.getdata())), 50, 'the title drawn')
        self.driver.execute_script('letModuleGo()')
        start = self.title()
        self.page.wait_for(lambda: self.early() is None, 'the early title gone')
        self.page.next_frame()
        start = dict(start, x=start['x'] + self.page.origin[0], y=start['y'] + self.page.origin[1])
        for name in ('x', 'y', 'width', 'height'):
            self.assertAlmostEqual(place[name], start[name], delta=1.5, msg=name)
        own = self.page.screenshot(css_pixels=True)
        box = tuple(round(v) for v in (start['x'], start['y'], start['x'] + start['width'], start['y'] + start['height']))
        before, after = early.crop(box), own.crop(box)
        pixels = list(zip(before.getdata(), after.getdata()))
        off = sum(1 for a, b in pixels if max(abs(x - y) for x, y in zip(a, b)) > 64)
        mean = sum(abs(x - y) for a, b in pixels for x, y in zip(a, b)) / (3 * len(pixels))
        print(f'{type(self).__name__}: mean {mean:.2f}, off {off / len(pixels):.4f}', file=sys.stderr)
        self.assertLess(mean, 2.5, 'the two titles differ')
        self.assertLess(off / len(pixels), 0.01, 'the two titles differ')

    # Catches a press before the game runs that is lost, taken twice (level 1 started by the
    # same press), or one taken from anywhere on the title.
    def test_a_press_before_the_module_opens_level_1_once_the_game_runs(self):
        self.early_place()
        self.press_early(dx=8, dy=8)  # the title's background: nothing
        self.press_early()
        self.press_early()
        self.driver.execute_script('letModuleGo()')
        level = self.page.wait_for_window('game_1')
        self.assertIsNone(self.page.window('Start'))
        time.sleep(1)
        self.assertTrue(self.page.widget('game_1', 'Command1')['visible'], level)

    def test_a_press_elsewhere_on_the_title_before_the_module_does_nothing(self):
        self.early_place()
        self.press_early(dx=8, dy=8)
        self.driver.execute_script('letModuleGo()')
        self.title()
        time.sleep(1)
        self.assertIsNotNone(self.page.window('Start'))

    # Catches an early title that stands on as if the game ran when its module cannot be had.
    def test_a_module_that_cannot_be_had_ends_in_the_failure_message(self):
        self.early_place()
        self.driver.execute_script('failModule()')
        self.page.wait_for(lambda: '遊戲載入失敗' in self.driver.find_element('id', 'message').text,
                           'the failure message')
        self.assertIsNone(self.early())
        self.assertFalse(self.driver.execute_script('return document.getElementById("front").hidden'))


def device_cases():
    """The cases once for each view."""
    for name in ('desktop', 'phone on its side', 'phone upright', 'tablet upright'):
        class_name = 'EarlyTitle' + ''.join(word.capitalize() for word in name.split())
        globals()[class_name] = type(class_name, (EarlyTitleCase,),
                                     {'device': DEVICES[name], '__doc__': f'The early title ({name})'})
    del globals()['EarlyTitleCase']


device_cases()

if __name__ == '__main__':
    page_case.run_tests()
