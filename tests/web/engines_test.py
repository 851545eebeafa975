"""The game's page in each engine a desktop's browser is built on: Chromium, Firefox (Debian's
ESR, over WebDriver BiDi) and WebKit (WebKitGTK's MiniBrowser), the same cases in each, played
with the mouse and the keyboard and judged on the screen's pixels: the title drawn and its button
opening level 1, a hit circled in red on both pictures, a miss costing five seconds, the password
typed at the prompt showing Set Game Time, also after a click beside the prompt, and after one
visit the game starting with the server stopped, from the files its service worker keeps.

    engines_test.py PAGE_FOLDER PASSWORD [unittest arguments]

A failing case leaves its screenshot and the page's console (none from WebKit) in
PAGE_FOLDER/../page-test-failures, named after its engine.
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_case  # noqa: E402
from page_case import PageCase, distinct_colours  # noqa: E402
from browser_page import ENGINES  # noqa: E402


class EngineCase(PageCase):
    def pictures_drawn(self, level='game_1'):
        for name in ('Picture1', 'Picture2'):
            self.page.wait_for(lambda: distinct_colours(self.page.grab(self.page.widget(level, name))) > 200,
                               f'{level}.{name} drawn')

    # Catches an engine that runs the module but draws nothing of it, or whose clicks do not
    # reach the toolkit's button where it is drawn.
    def test_the_title_is_drawn_and_a_click_on_its_button_opens_level_1(self):
        start = self.title()
        self.page.wait_for(lambda: distinct_colours(self.page.grab(start)) > 200, 'the title drawn')
        self.page.click(self.page.widget('Start', 'Command1'))
        self.page.wait_for_window('game_1')
        self.assertIsNone(self.page.window('Start'))
        self.pictures_drawn()

    # Catches a click that lands off its place in the engine, or circles that are not painted
    # there: a hit must show red on both pictures, a miss take five seconds and no more.
    def test_a_hit_is_circled_in_red_on_both_pictures_and_a_miss_costs_five_seconds(self):
        self.open_level_1()
        self.start_level(1)
        self.hit_and_miss()

    # Catches keys that do not reach the prompt's field in the engine (typed digits lost, or
    # Enter not answering it): only the right password shows the hidden button.
    def test_the_password_typed_at_its_prompt_shows_set_game_time(self):
        self.open_level_1()
        self.assertFalse(self.page.widget('game_1', 'set_game_time')['visible'])
        self.unlock_test_option()
        self.answer_prompt('Enter Password', page_case.PASSWORD)
        self.page.wait_for(lambda: self.page.widget('game_1', 'set_game_time')['visible'], 'Set Game Time')

    # Catches an engine in which a click beside an open prompt takes the keyboard from it: the
    # password typed after a click on the level's window behind the prompt must still answer it.
    def test_after_a_click_beside_its_prompt_the_password_typed_shows_set_game_time(self):
        self.open_level_1()
        self.unlock_test_option()
        self.keyboard_at_prompt()
        self.page.click(*self.background())
        self.page.type(page_case.PASSWORD + '\n')
        self.page.wait_for(lambda: not self.page.window(title='Enter Password'), 'the prompt to close')
        self.page.wait_for(lambda: self.page.widget('game_1', 'set_game_time')['visible'], 'Set Game Time')

    # Catches an engine whose service worker does not keep the page or serve it from what it
    # keeps: with the server gone, a reload must still start the game and draw its pictures.
    def test_after_one_visit_a_reload_with_the_server_stopped_starts_the_game(self):
        self.title()
        self.kept(pictures=True)
        self.server.stop()
        self.addCleanup(self.server.serve)
        self.driver.refresh()
        start = self.title()
        self.assertTrue(self.driver.execute_script('return navigator.serviceWorker.controller !== null'))
        self.page.wait_for(lambda: distinct_colours(self.page.grab(start)) > 200, 'the title drawn')
        self.press_widget('Start', 'Command1')
        self.page.wait_for_window('game_1')
        self.pictures_drawn()


# The same cases in each engine, one class each: FirefoxTest.test_... runs one of them in one.
ENGINE_CASES = [type(f'{engine}Test', (EngineCase,), {'engine': engine}) for engine in ENGINES]
globals().update((case.__name__, case) for case in ENGINE_CASES)


def load_tests(loader, tests, pattern):
    return unittest.TestSuite(loader.loadTestsFromTestCase(case) for case in ENGINE_CASES)


if __name__ == '__main__':
    page_case.run_tests()
