"""Figures of the page: the bytes a browser downloads, as sent with and without compression,
and the time from opening the address until the title window is drawn, in fresh headless
Chromiums (median and best of the runs).

    /usr/bin/python3 bench/web_startup_bench.py [RUNS]

Reads build-web/web/page (the players' page, for the sizes) and build-web-test/web/page (the
same page with the tests' probe, which tells when the title is up): web/build.sh page and
web/build.sh test make them.
"""
import gzip
import os
import re
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
from browser_page import chromium, served  # noqa: E402

TOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')

# Set before the page's own scripts: notes the time, from the start of the navigation, of the
# first frame after the probe reports the title window.
WATCH = '''
(function watch() {
  const m = window.gameModule;
  if (m && m._page_probe && m.UTF8ToString(m._page_probe()).includes('"name":"Start"')) {
    requestAnimationFrame(() => requestAnimationFrame(() => { window.titleDrawnAt = performance.now(); }));
    return;
  }
  setTimeout(watch, 5);
})();
'''


def page_files(folder):
    """The files a browser fetches for the page: the page, what it names, the module."""
    with open(os.path.join(folder, 'index.html'), encoding='utf-8') as page:
        html = page.read()
    names = ['index.html'] + re.findall(r'(?:src|href)="([^"#:]+)"', html)
    module = re.search(r'data-module="([^"]+)"', html).group(1)
    return sorted(set(names + [f'{module}.js', f'{module}.wasm']))


def sizes(folder):
    total_raw = total_gzip = 0
    print(f'{"file":<28}{"bytes":>12}{"gzip -9":>12}')
    for name in page_files(folder):
        with open(os.path.join(folder, name), 'rb') as f:
            data = f.read()
        packed = len(gzip.compress(data, 9))
        total_raw += len(data)
        total_gzip += packed
        print(f'{name:<28}{len(data):>12,}{packed:>12,}')
    print(f'{"download":<28}{total_raw:>12,}{total_gzip:>12,}   ({total_gzip / 1e6:.1f} MB compressed)')


def start_up(folder, runs):
    times = []
    with served(folder) as address:
        for _ in range(runs):
            driver = chromium()
            try:
                driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument',
                                       {'source': WATCH})
                driver.get(address)
                for _ in range(600):
                    drawn = driver.execute_script('return window.titleDrawnAt || null')
                    if drawn:
                        times.append(drawn / 1000)
                        break
                    time.sleep(0.05)
                else:
                    raise SystemExit('the title did not come up within 30 s')
            finally:
                driver.quit()
    print(f'title drawn after opening the address, {runs} fresh browsers: '
          f'median {statistics.median(times):.2f} s, best {min(times):.2f} s, worst {max(times):.2f} s')


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 10
    sizes(os.path.join(TOP, 'build-web', 'web', 'page'))
    start_up(os.path.join(TOP, 'build-web-test', 'web', 'page'), runs)


if __name__ == '__main__':
    main()
