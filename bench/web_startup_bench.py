"""Figures of the page's start-up, beside a minimal Qt page built with the same Qt, linked the
same way and loaded by the same page script (bench/minimal_web_page.cpp: one window, one button),
both served by web/serve.py with their compressed copies: the time from opening the address
until the title is first seen (the game's drawn by its page before the module has come, the
minimal page's by the toolkit), until the title takes a tap (the game's page keeps a tap for
the game from then on), and until the toolkit's first window is drawn, on a first visit (a fresh
browser) and on a repeat visit (the same browser again, from the files its service worker
keeps), and the bytes the browser fetched until each; then, on the game's page, how long level
1's pictures take to be drawn once the level's start cover is pressed, pressing the title's
button and then the cover as soon as each is drawn. Median, best and worst of the runs, the two
pages taking turns. Every figure is taken twice: served on this machine as fast as it goes
(`local_`), and through a network as Chromium emulates it, of 20 Mbit/s down and 40 ms each way
(`network_`), where a first visit waits for its download as a player's does.

    /usr/bin/python3 bench/web_startup_bench.py BUILD_FOLDER [RUNS]

BUILD_FOLDER is what web/build.sh bench makes (build-web-bench): the game's page in web/page,
the minimal page in bench/minimal-page. RUNS defaults to 10.
"""
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'driver'))
from browser_page import Server, chromium  # noqa: E402

# Set before the page's own scripts: notes the times, from the start of the navigation, of the
# second frame after the title is first seen (the page's early title drawn, or the first of the
# toolkit's windows shown), after the title first takes a tap (the early title's button there,
# or the toolkit's window), and after the first of the toolkit's windows is shown, each with the
# bytes fetched by then.
WATCH = '''
(function watch() {
  const marks = {};
  const bytes = () => [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
    .reduce((sum, e) => sum + (e.transferSize || 0), 0);
  const mark = (name) => {
    if (name in marks)
      return;
    marks[name] = null;
    requestAnimationFrame(() => requestAnimationFrame(() => {
      marks[name] = { at: performance.now(), bytes: bytes() };
      window[name] = marks[name];
    }));
  };
  (function look() {
    const container = document.getElementById('qt-shadow-container');
    const shown = container && [...container.shadowRoot.querySelectorAll('.qt-window')]
      .some((w) => w.style.display === 'block');
    const title = document.getElementById('early-title');
    const early = title && !title.hidden && title.complete && title.naturalWidth > 0;
    if (early || shown)
      mark('titleSeen');
    if (shown || (early && !document.getElementById('early-start').hidden))
      mark('titleTakesTap');
    if (shown)
      mark('firstWindowDrawn');
    if (!window.firstWindowDrawn)
      setTimeout(look, 2);
  })();
})();
'''

# The window in view, as the page shows it: its place in CSS pixels and its canvas.
WINDOW_IN_VIEW = '''
const windows = [...document.getElementById('qt-shadow-container').shadowRoot.querySelectorAll('.qt-window')]
  .filter((w) => w.style.display === 'block');
const w = windows.reduce((a, b) => (a.getBoundingClientRect().width >= b.getBoundingClientRect().width ? a : b));
const r = w.getBoundingClientRect();
return [document.title, r.x + r.width / 2, r.y + r.height / 2];
'''

# Waits for the pictures of the level in view to be drawn, from the frame after the press: the
# seconds from the press until a frame whose left picture shows many colours (the pictures' own,
# not the plain box or the cover). The level window's canvas holds what the toolkit drew.
PICTURES_DRAWN = '''
const [pressedAt, done] = arguments;
const windows = [...document.getElementById('qt-shadow-container').shadowRoot.querySelectorAll('.qt-window')]
  .filter((w) => w.style.display === 'block');
const canvas = windows.map((w) => w.querySelector('canvas')).filter(Boolean)
  .reduce((a, b) => (a.width >= b.width ? a : b));
const context = canvas.getContext('2d');
function colours() {
  const seen = new Set();
  for (let i = 1; i < 20; ++i) {
    for (let j = 1; j < 20; ++j) {
      const x = Math.floor(canvas.width * (0.1 + 0.35 * i / 20));
      const y = Math.floor(canvas.height * (0.1 + 0.7 * j / 20));
      seen.add(context.getImageData(x, y, 1, 1).data.join());
    }
  }
  return seen.size;
}
(function frame() {
  if (colours() > 40)
    return done((performance.now() - pressedAt) / 1000);
  if (performance.now() - pressedAt > 30000)
    return done(null);
  requestAnimationFrame(frame);
})();
'''


MARKS = ('titleSeen', 'titleTakesTap', 'firstWindowDrawn')


def visit(driver, address):
    """{mark: (seconds, bytes fetched by then)} of one visit, for each of MARKS."""
    driver.get(address)
    for _ in range(1200):
        marks = driver.execute_script(f'return [{", ".join(f"window.{m}" for m in MARKS)}]')
        if all(marks):
            return {name: (mark['at'] / 1000, mark['bytes']) for name, mark in zip(MARKS, marks)}
        time.sleep(0.025)
    raise SystemExit(f'{address}: no window drawn within 30 s')


def kept(driver):
    """Waits until the page's service worker keeps its files, as a player's next visit finds."""
    for _ in range(400):
        if driver.execute_script('return !!navigator.serviceWorker.controller'):
            return
        time.sleep(0.05)
    raise SystemExit('the page was not kept by its service worker')


def press_centre(driver):
    """A click at the centre of the window in view (the title's button, a level's cover);
    returns the window's caption and the page's time of the press."""
    caption, x, y = driver.execute_script(WINDOW_IN_VIEW)
    at = driver.execute_script('return performance.now()')
    for kind in ('mousePressed', 'mouseReleased'):
        driver.execute_cdp_cmd('Input.dispatchMouseEvent', {
            'type': kind, 'x': x, 'y': y, 'button': 'left', 'buttons': 1 if kind == 'mousePressed' else 0,
            'clickCount': 1})
    return caption, at


def level_pictures(driver):
    """Seconds from the press on level 1's cover until its pictures are drawn, pressing the
    title's button and then the cover as soon as each window is drawn."""
    title, _ = press_centre(driver)
    for _ in range(400):
        if driver.execute_script(WINDOW_IN_VIEW)[0] != title:
            break
        time.sleep(0.01)
    else:
        raise SystemExit('the title did not lead to level 1')
    driver.execute_async_script('const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(done));')
    _, pressed = press_centre(driver)
    drawn = driver.execute_async_script(PICTURES_DRAWN, pressed)
    if drawn is None:
        driver.save_screenshot(FAILURE_SHOT)
        raise SystemExit(f"level 1's pictures were not drawn within 30 s (seen: {FAILURE_SHOT})")
    return drawn


# Where a run that fails keeps what the page showed.
FAILURE_SHOT = 'web_startup_bench_failure.png'

# The conditions each figure is taken in: None is this machine's own speed; the other is what
# CDP's Network.emulateNetworkConditions makes of every request that goes to the server (bytes
# per second, milliseconds of latency).
NETWORKS = {
    'local': None,
    'network': {'offline': False, 'latency': 40, 'downloadThroughput': 20e6 / 8,
                'uploadThroughput': 5e6 / 8},
}


def measure(name, address, network, figures):
    driver = chromium()
    try:
        driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': WATCH})
        if network:
            driver.execute_cdp_cmd('Network.enable', {})
            driver.execute_cdp_cmd('Network.emulateNetworkConditions', network)
        first = visit(driver, address)
        if name == 'game':
            figures.setdefault('pictures', []).append(level_pictures(driver))
        kept(driver)
        repeat = visit(driver, address)
    finally:
        driver.quit()
    for visited, marks in (('first', first), ('repeat', repeat)):
        for mark, key in zip(MARKS, ('title_seen', 'title_takes_tap', '')):
            seconds, fetched = marks[mark]
            figures.setdefault(f'{visited}_{key}'.rstrip('_'), []).append(seconds)
            figures.setdefault(f'{visited}_{key}_bytes'.replace('__', '_'), []).append(fetched)


def main():
    global FAILURE_SHOT
    build = sys.argv[1]
    FAILURE_SHOT = os.path.abspath(os.path.join(build, 'web_startup_bench_failure.png'))
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    pages = {'game': os.path.join(build, 'web', 'page'), 'minimal': os.path.join(build, 'bench', 'minimal-page')}
    servers = {name: Server(folder) for name, folder in pages.items()}
    figures = {(network, name): {} for network in NETWORKS for name in pages}
    try:
        for run in range(runs):
            order = list(pages) if run % 2 == 0 else list(reversed(pages))
            for network, conditions in NETWORKS.items():
                for name in order:
                    measure(name, servers[name].address, conditions, figures[network, name])
    finally:
        for server in servers.values():
            server.stop()
    print(f'{runs} runs of each page, taking turns; a fresh headless Chromium for each run')
    for network in NETWORKS:
        report(network, {name: figures[network, name] for name in pages})


def report(network, figures):
    keys = [f'{visited}{mark}' for visited in ('first', 'repeat') for mark in ('_title_seen', '_title_takes_tap', '')]
    for key, unit in [(key, 's') for key in keys] + [('pictures', 's')] + [(f'{key}_bytes', 'B') for key in keys]:
        for name, page in figures.items():
            values = page.get(key)
            if not values:
                continue
            if unit == 's':
                print(f'{network}_{name}_{key}_s median {statistics.median(values):.3f} '
                      f'best {min(values):.3f} worst {max(values):.3f}')
            else:
                print(f'{network}_{name}_{key} median {statistics.median(values):,.0f}')
    for key in ('first_title_seen', 'first_title_takes_tap', 'first', 'repeat', 'first_title_seen_bytes',
                'first_bytes'):
        ratio = statistics.median(figures['game'][key]) / statistics.median(figures['minimal'][key])
        print(f'{network}_game_to_minimal_{key} {ratio:.2f}')
    for name, page in figures.items():
        ratio = statistics.median(page['repeat']) / statistics.median(page['first'])
        print(f'{network}_{name}_repeat_to_first {ratio:.2f}')


if __name__ == '__main__':
    main()
