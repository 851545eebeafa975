"""Figures of the page's start-up, beside a minimal Qt page built with the same Qt and loaded by
the same page script (bench/minimal_web_page.cpp: one window, one button): the time from opening
the address until the first window is drawn, on a first visit (a fresh browser) and on a repeat
visit (the same browser again, from the files its service worker keeps), and the bytes the
browser fetched until then; median, best and worst of the runs, the two pages taking turns.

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

# Set before the page's own scripts: notes the time, from the start of the navigation, of the
# second frame after the first of the toolkit's windows is shown, and the bytes fetched by then.
WATCH = '''
(function watch() {
  const container = document.getElementById('qt-shadow-container');
  const shown = container && [...container.shadowRoot.querySelectorAll('.qt-window')]
    .some((w) => w.style.display === 'block');
  if (!shown) {
    setTimeout(watch, 2);
    return;
  }
  requestAnimationFrame(() => requestAnimationFrame(() => {
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    window.firstWindowDrawn = { at: performance.now(), bytes: entries.reduce((sum, e) => sum + (e.transferSize || 0), 0) };
  }));
})();
'''


def visit(driver, address):
    """(seconds until the first window is drawn, bytes fetched until then) of one visit."""
    driver.get(address)
    for _ in range(1200):
        drawn = driver.execute_script('return window.firstWindowDrawn || null')
        if drawn:
            return drawn['at'] / 1000, drawn['bytes']
        time.sleep(0.025)
    raise SystemExit(f'{address}: no window drawn within 30 s')


def kept(driver):
    """Waits until the page's service worker keeps its files, as a player's next visit finds."""
    for _ in range(400):
        if driver.execute_script('return !!navigator.serviceWorker.controller'):
            return
        time.sleep(0.05)
    raise SystemExit('the page was not kept by its service worker')


def measure(address, figures):
    driver = chromium()
    try:
        driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': WATCH})
        first, first_bytes = visit(driver, address)
        kept(driver)
        repeat, repeat_bytes = visit(driver, address)
    finally:
        driver.quit()
    for key, value in (('first', first), ('repeat', repeat), ('first_bytes', first_bytes),
                       ('repeat_bytes', repeat_bytes)):
        figures.setdefault(key, []).append(value)


def main():
    build = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    pages = {'game': os.path.join(build, 'web', 'page'), 'minimal': os.path.join(build, 'bench', 'minimal-page')}
    servers = {name: Server(folder) for name, folder in pages.items()}
    figures = {name: {} for name in pages}
    try:
        for run in range(runs):
            order = list(pages) if run % 2 == 0 else list(reversed(pages))
            for name in order:
                measure(servers[name].address, figures[name])
    finally:
        for server in servers.values():
            server.stop()
    print(f'{runs} runs of each page, taking turns; a fresh headless Chromium for each run')
    for key, unit in (('first', 's'), ('repeat', 's'), ('first_bytes', 'B'), ('repeat_bytes', 'B')):
        for name in pages:
            values = figures[name][key]
            if unit == 's':
                print(f'{name}_{key}_s median {statistics.median(values):.3f} best {min(values):.3f} worst {max(values):.3f}')
            else:
                print(f'{name}_{key} median {statistics.median(values):,.0f}')
    for key in ('first', 'repeat', 'first_bytes'):
        ratio = statistics.median(figures['game'][key]) / statistics.median(figures['minimal'][key])
        print(f'game_to_minimal_{key} {ratio:.2f}')


if __name__ == '__main__':
    main()
