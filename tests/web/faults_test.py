"""The page when the network, the server or the browser's storage fail, in headless Chromium, each
case with a server or a copy of the page's files made to fail: a new build whose module comes cut
short is not taken and the build that works goes on, online and offline, until the whole module
is served; a picture answered with a junk page is neither shown nor kept, and comes once the
real one is served; a module sent without the WebAssembly type still starts the game; pictures
lost while the server drops and returns come back with the browser online all along, the page
saying meanwhile that they are missing; and after the browser's storage is cleared, one visit
with the network keeps the game again for a visit without one.

    faults_test.py PAGE_FOLDER PASSWORD [unittest arguments]

A failing case leaves its screenshot and the page's console in PAGE_FOLDER/../page-test-failures.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_case  # noqa: E402
from page_case import HOLD_PICTURES, KEPT, PageCase, cut_short, distinct_colours  # noqa: E402

SERVER_WITHOUT_TYPES = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'server_without_types.py')

# What became of the newest build the server offers the page's worker: 'redundant' for one it
# would not keep, 'activated' (or 'installed') for one it kept; 'none' where it offers nothing new.
UPDATE = '''
const done = arguments[0];
(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  let worker = registration.installing || registration.waiting;
  if (!worker) {
    await registration.update().catch(() => {});
    worker = registration.installing || registration.waiting;
  }
  if (!worker)
    return done('none');
  const settled = () => ['redundant', 'activated'].includes(worker.state);
  if (!settled())
    await new Promise((resolve) => worker.addEventListener('statechange', () => settled() && resolve()));
  done(worker.state);
})().catch((error) => done(`failed: ${error.message}`));
'''

# The pictures the worker keeps.
KEPT_PICTURES = '''
const done = arguments[0];
caches.keys().then(async (names) => {
  const files = [];
  for (const name of names)
    files.push(...(await (await caches.open(name)).keys()).map((request) => new URL(request.url).pathname));
  done(files.filter((path) => path.includes('/pictures/')).map((path) => path.slice(path.lastIndexOf('/') + 1)));
});
'''


class FaultCase(PageCase):
    opens_page = False

    def marks(self):
        return self.driver.execute_script(
            'return [document.querySelector("meta[name=build]")?.content ?? null, window.buildMark ?? null]')

    def notice(self):
        """The page's own words on missing pictures, or None while it says nothing."""
        return self.driver.execute_script(
            'const n = document.getElementById("pictures-notice"); return n.hidden ? null : n.textContent')

    def assert_notice_beside(self, level):
        """The notice lies beside the game's window, not over it."""
        window, notice = self.page.window(level), self.page.element('pictures-notice')
        apart = (notice['x'] >= window['x'] + window['width'] or notice['x'] + notice['width'] <= window['x']
                 or notice['y'] >= window['y'] + window['height'] or notice['y'] + notice['height'] <= window['y'])
        self.assertTrue(apart, f'the notice at {notice} over the window at {window}')

    def drawn(self, level, name):
        return distinct_colours(self.page.grab(self.page.widget(level, name))) > 200

    def update(self):
        self.driver.set_script_timeout(60)
        return self.driver.execute_async_script(UPDATE)


class UpdateTest(FaultCase):
    # Catches a worker that takes a build with a broken module, throws the working one away
    # before the new one is whole, or never tries again once the module is served whole.
    def test_a_new_build_with_a_module_cut_short_is_not_taken_until_it_comes_whole(self):
        self.open_page()
        self.title()
        working = self.kept(pictures=True)
        whole = self.page_copy('new')
        broken = self.page_copy('new')
        cut_short(broken, 'spot-the-difference.wasm')
        self.open_page(broken)
        self.title()
        self.assertEqual(self.update(), 'redundant')
        kept = self.driver.execute_async_script(KEPT)
        self.assertEqual(kept['cache'], working['cache'])
        self.assertLessEqual(set(working['files']), set(kept['files']), 'the working build kept whole')
        # The next visit still starts the working build, online and then offline.
        self.driver.refresh()
        self.title()
        self.assertEqual(self.marks(), [None, None])
        self.server.stop()
        self.driver.refresh()
        self.title()
        self.assertEqual(self.marks(), [None, None])
        # Served whole, the same build is taken on a later visit.
        self.open_page(whole)
        self.title()
        self.assertEqual(self.update(), 'activated')
        self.page.wait_for(lambda: (self.driver.execute_async_script(KEPT) or {}).get('cache') not in
                           (None, working['cache']), 'the new build kept in place of the first')
        self.driver.refresh()
        self.title()
        self.assertEqual(self.marks(), ['new', 'new'])


class JunkPictureTest(FaultCase):
    # Catches a picture shown or kept though it is not the one the build names (a captive
    # portal's login page answered with 200), or one never fetched again once the network is
    # back.
    def test_a_junk_answer_for_a_picture_is_neither_shown_nor_kept_and_the_picture_comes_later(self):
        junk = self.page_copy()
        for name in ('level1_left.jpg', 'level1_left@2x.jpg'):
            with open(os.path.join(junk, 'pictures', name), 'w') as page:
                page.write('<!DOCTYPE html><title>Wi-Fi</title><p>Sign in to use this network.</p>\n')
        self.open_page(junk)
        self.open_level_1()
        self.start_level(1)
        self.page.wait_for(lambda: self.drawn('game_1', 'Picture2'), 'the right picture drawn')
        self.page.wait_for(self.notice, 'the page to say the picture is missing')
        self.assert_notice_beside('game_1')
        self.assertFalse(self.drawn('game_1', 'Picture1'))
        self.kept()
        time.sleep(1)
        self.assertNotIn('level1_left.jpg', self.driver.execute_async_script(KEPT_PICTURES))
        self.assertNotIn('level1_left@2x.jpg', self.driver.execute_async_script(KEPT_PICTURES))
        # The network back, with the browser's cache cleared: the picture comes, without a reload.
        self.open_page_folder_again()
        self.page.wait_for(lambda: self.drawn('game_1', 'Picture1'), 'the left picture drawn', timeout=45)
        self.page.wait_for(lambda: self.notice() is None, 'the notice gone')
        self.page.wait_for(lambda: {'level1_left.jpg', 'level1_left@2x.jpg'} & set(self.driver.execute_async_script(KEPT_PICTURES)),
                           'the picture kept')

    def open_page_folder_again(self):
        self.server.stop()
        self.server.serve(page_case.PAGE_FOLDER)
        self.driver.execute_cdp_cmd('Network.clearBrowserCache', {})


class WrongTypeTest(FaultCase):
    # Catches a page that compiles the module only as WebAssembly's own type and so stops on a
    # server that sends it as any other.
    def test_a_module_sent_as_another_type_still_starts_the_game(self):
        self.open_page(program=SERVER_WITHOUT_TYPES)
        start = self.title()
        self.page.wait_for(lambda: distinct_colours(self.page.grab(start)) > 200, 'the title drawn')
        self.press_widget('Start', 'Command1')
        self.page.wait_for_window('game_1')


class ServerDropsTest(FaultCase):
    page_script = HOLD_PICTURES

    # Catches pictures that are tried again only when the browser says it is back online, which
    # it never says when only the server went away, or a page that says nothing of them.
    def test_pictures_lost_while_the_server_drops_come_back_when_it_returns(self):
        self.open_page()
        self.open_level_1()
        self.start_level(1)
        self.server.stop()
        self.driver.execute_script('letPicturesGo()')
        self.page.wait_for(self.notice, 'the page to say the pictures are missing')
        self.assert_notice_beside('game_1')
        time.sleep(3)
        self.assertFalse(self.drawn('game_1', 'Picture1'))
        self.assertTrue(self.driver.execute_script('return navigator.onLine'))
        self.server.serve()
        for name in ('Picture1', 'Picture2'):
            self.page.wait_for(lambda: self.drawn('game_1', name), f'{name} drawn', timeout=45)
        self.page.wait_for(lambda: self.notice() is None, 'the notice gone')


class StorageClearedTest(FaultCase):
    # Catches a kept copy that, once the browser has cleared some of it, is never made whole
    # again: the next visit without a network then finds no game.
    def test_after_the_storage_is_cleared_one_visit_keeps_the_game_for_the_next_without_a_network(self):
        # Only the kept files (the worker stays), or everything of the page's.
        for storage in ('cache_storage', 'all'):
            with self.subTest(storage=storage):
                self.open_page()
                self.open_level_1()
                self.kept(pictures=True)
                self.start_level(1)
                self.driver.execute_cdp_cmd('Storage.clearDataForOrigin', {
                    'origin': self.server.address.rstrip('/'), 'storageTypes': storage})
                self.driver.refresh()
                self.title()
                self.kept(pictures=True)
                for name in ('index.html', 'page.js', 'spot-the-difference.js', 'spot-the-difference.wasm',
                             'GameMing-subset.otf', 'manifest.webmanifest', 'icon-512.png'):
                    self.page.wait_for(lambda: name in (self.driver.execute_async_script(KEPT) or {}).get('files', []),
                                       f'{name} kept again')
                self.server.stop()
                try:
                    self.driver.execute_cdp_cmd('Network.clearBrowserCache', {})
                    self.driver.refresh()
                    self.open_level_1()
                    self.page.wait_for(lambda: self.drawn('game_1', 'Picture1'), 'level 1 drawn offline')
                finally:
                    self.server.serve()


if __name__ == '__main__':
    page_case.run_tests()
