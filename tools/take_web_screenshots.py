"""The README's pictures of the page, taken in headless Chromium from the real game: the title,
and level 1 in play with one difference found and the countdown running.

    /usr/bin/python3 tools/take_web_screenshots.py

Reads build-web-test/web/page (web/build.sh test makes it); writes docs/screenshots/web-*.png.
"""
import os
import sys
import time

TOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
sys.path.insert(0, os.path.join(TOP, 'tests', 'web'))
from browser_page import Page, chromium, served  # noqa: E402


def main():
    out = os.path.join(TOP, 'docs', 'screenshots')
    with served(os.path.join(TOP, 'build-web-test', 'web', 'page')) as address:
        driver = chromium()
        try:
            page = Page(driver, address)
            page.wait_for_window('Start', timeout=60)
            time.sleep(0.5)
            screen = {'x': 0, 'y': 0, 'width': 1280, 'height': 680}
            page.save_screenshot(os.path.join(out, 'web-1-title.png'), screen)
            page.click(page.widget('Start', 'Command1'))
            page.wait_for_window('game_1')
            page.click(page.wait_for(lambda: page.widget('game_1', 'Command1'), 'the start button'))
            page.wait_for(lambda: not page.widget('game_1', 'Command1')['visible'], 'the level to start')
            page.click(page.widget('game_1', 'Label2_1'))
            time.sleep(2.5)
            page.save_screenshot(os.path.join(out, 'web-2-level-1.png'), screen)
        finally:
            driver.quit()
    print(f'wrote {out}/web-1-title.png and web-2-level-1.png')


if __name__ == '__main__':
    main()
