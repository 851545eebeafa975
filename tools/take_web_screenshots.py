"""The pictures of the page in the READMEs, taken in headless Chromium from the real game: the title
and level 1 in play in a desktop's browser, and level 1 in play on a phone on its side, on a
tablet held upright and on a phone held upright, played by taps, each with one difference found
and the countdown running; and on the phone upright, level 1 zoomed in by a pinch about a
difference, which a tap has then found.

    /usr/bin/python3 tools/take_web_screenshots.py [PAGE_FOLDER]

Reads build-web-test/web/page unless told otherwise (web/build.sh test makes it); writes
docs/screenshots/web-*.png, each the whole view at the device's own pixels.
"""
import os
import sys
import time

TOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
sys.path.insert(0, os.path.join(TOP, 'driver'))
from browser_page import DEVICES, Device, Page, chromium, served  # noqa: E402

SHOTS = (('web-2-level-1.png', Device(1400, 760, 1)),
         ('web-3-phone-on-its-side.png', DEVICES['phone on its side']),
         ('web-4-tablet-upright.png', DEVICES['tablet upright']),
         ('web-5-phone-upright.png', DEVICES['phone upright']))
ZOOMED = 'web-6-phone-upright-zoomed.png'


def level_in_play(page, touch):
    press = page.tap if touch else page.click
    press(page.wait_for(lambda: page.widget('game_1', 'Command1'), 'the start button'))
    page.wait_for(lambda: not page.widget('game_1', 'Command1')['visible'], 'the level to start')
    press(page.widget('game_1', 'Label2_1'))
    page.wait_for(lambda: page.widget('game_1', 'Shape2_0')['visible'], 'the circle')
    time.sleep(2.5)
    page.next_frame()


def zoomed_in(page):
    """Both pictures zoomed about difference 1 by a pinch, which a tap there then finds."""
    page.pinch(page.page_point(page.widget('game_1', 'Label1_1')), 40, 150)
    page.wait_for(lambda: page.window('game_1')['zoom'] > 3, 'the pictures zoomed')
    page.tap(page.widget('game_1', 'Label1_1'))
    page.wait_for(lambda: page.widget('game_1', 'Shape1_0')['visible'], 'the circle')
    time.sleep(0.5)
    page.next_frame()


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(TOP, 'build-web-test', 'web', 'page')
    out = os.path.join(TOP, 'docs', 'screenshots')
    with served(folder) as address:
        for name, device in SHOTS:
            driver = chromium(device=device)
            try:
                page = Page(driver, address)
                touch = device.browser is not None
                page.wait_for_window('Start', timeout=60)
                page.next_frame()
                if name == SHOTS[0][0]:
                    page.save_screenshot(os.path.join(out, 'web-1-title.png'))
                (page.tap if touch else page.click)(page.widget('Start', 'Command1'))
                page.wait_for_window('game_1')
                level_in_play(page, touch)
                page.save_screenshot(os.path.join(out, name))
                if name == SHOTS[-1][0]:
                    zoomed_in(page)
                    page.save_screenshot(os.path.join(out, ZOOMED))
            finally:
                driver.quit()
    print(f'wrote web-1-title.png, {", ".join(name for name, _ in SHOTS)} and {ZOOMED} in {out}')


if __name__ == '__main__':
    main()
