"""The page as an installed game: Chromium's installability check finds nothing to object to,
held either way; after one visit the game starts and plays, its pictures drawn, with the local
server stopped and the browser's HTTP cache cleared; and a newly served build replaces the kept
files on the next visit, pictures included, each visit running the files of one build only.

    offline_test.py PAGE_FOLDER PASSWORD [unittest arguments]

A failing case leaves its screenshot and the page's console in PAGE_FOLDER/../page-test-failures.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_case  # noqa: E402
from page_case import KEPT, PageCase, distinct_colours  # noqa: E402


class KeptPageTest(PageCase):
    def markers(self):
        """The marks of a build made by page_copy(), in the page and in its script."""
        return self.driver.execute_script(
            'return [document.querySelector("meta[name=build]")?.content ?? null, window.buildMark ?? null]')

    def test_the_page_is_installable_as_a_game_held_either_way(self):
        self.title()
        self.kept()
        errors = self.driver.execute_cdp_cmd('Page.getInstallabilityErrors', {})['installabilityErrors']
        self.assertEqual(errors, [])
        manifest = self.driver.execute_cdp_cmd('Page.getAppManifest', {})
        self.assertEqual(manifest['errors'], [])
        parsed = manifest['data']
        self.assertIn('"name": "找不同"', parsed)
        self.assertIn('"display": "fullscreen"', parsed)
        # Upright or on its side: the game's windows take either.
        self.assertIn('"orientation": "any"', parsed)
        for size in ('192x192', '512x512'):
            self.assertIn(size, parsed)

    def test_after_one_visit_the_game_starts_and_plays_with_no_network(self):
        self.title()
        kept = self.kept(pictures=True)
        for name in ('index.html', 'page.js', 'spot-the-difference.js', 'spot-the-difference.wasm',
                     'GameMing-subset.otf', 'manifest.webmanifest'):
            self.assertIn(name, kept['files'])
        self.server.stop()
        self.addCleanup(self.server.serve)
        self.driver.execute_cdp_cmd('Network.clearBrowserCache', {})
        self.driver.refresh()
        start = self.title()
        self.page.wait_for(lambda: distinct_colours(self.page.grab(start)) > 200, 'the title to be drawn')
        # The title the page draws before the module came from the kept files too.
        self.assertTrue(self.driver.execute_script(
            'const t = document.getElementById("early-title"); return t.complete && t.naturalWidth > 0'))
        level = self.open_level_1()
        self.assertGreater(distinct_colours(self.page.grab(self.page.widget('game_1', 'Picture1'))), 200, level)

    def test_a_new_build_replaces_the_kept_files_on_the_next_visit(self):
        self.title()
        first = self.kept(pictures=True)['cache']
        self.assertEqual(self.markers(), [None, None])
        self.server.stop()
        self.addCleanup(lambda: (self.server.stop(), self.server.serve(page_case.PAGE_FOLDER)))
        self.server.serve(self.page_copy('new'))
        # The next visit starts at once from the files kept, all of the first build, while the
        # new build is fetched behind it; it takes over once the page runs.
        self.driver.refresh()
        self.title()
        self.assertEqual(self.markers(), [None, None])
        self.page.wait_for(lambda: (self.driver.execute_async_script(KEPT) or {}).get('cache') not in (None, first),
                           'the new build kept in place of the first')
        # With its own copies of the pictures that the first build kept.
        self.kept(pictures=True)
        # The visit after it runs the new build, all of it.
        self.driver.refresh()
        self.title()
        self.assertEqual(self.markers(), ['new', 'new'])


if __name__ == '__main__':
    page_case.run_tests()
