"""The page on the views of phones, tablets, a laptop and a desktop, each emulated in headless
Chromium (its size, pixel ratio, touch screen, and an Android or iPad browser's user agent),
played by taps where the device has a touch screen and judged on the page's layout and pixels:
every window and dialog whole and fitted in the view; a device turned in the middle of a level
keeps the level; the test option by a double tap and the device's own keyboard, keys one at a
time and commits of several characters; two single taps that are not a double tap; a cancelled
touch that presses nothing and loses no later tap; and time held while the page is out of
sight.

    devices_test.py PAGE_FOLDER PASSWORD [unittest arguments]

A failing case leaves its screenshot and the page's console in PAGE_FOLDER/../page-test-failures.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_case  # noqa: E402
from browser_page import ANDROID, DEVICES, emulate, turned  # noqa: E402
from page_case import TIME_UP, PageCase  # noqa: E402

DIFFERENCES = ((1, 3), (2, 5), (3, 10))


class DeviceCase(PageCase):
    def hint_shown(self):
        return self.driver.execute_script('return !document.getElementById("turn").hidden')

    def play_upright(self):
        """On a phone held upright the page asks to turn it; the player plays on upright."""
        self.page.wait_for(self.hint_shown, 'the hint to turn the phone')
        self.page.tap(self.page.element('play-upright'))

    def begin(self):
        """The title, once the page shows it."""
        self.title()
        if self.device.width < 600 and self.device.width < self.device.height:
            self.play_upright()
        self.page.wait_for(lambda: not self.hint_shown(), 'the game in view')

    def enter(self, text):
        """Text typed on the device's keyboard, then its Enter key: an Android keyboard commits
        it at once, an iPad's (and a desktop's) sends each key."""
        if self.device.browser == ANDROID:
            self.page.commit(text)
            self.page.press_enter()
        else:
            self.page.type(text + '\n')

    def answer(self, title, text):
        """A prompt answered as the player does: a tap on its field, then the keyboard."""
        prompt = self.page.wait_for_window(title=title)
        self.press(self.field(prompt))
        self.enter(text)
        self.page.wait_for(lambda: not self.page.window(title=title), f'the prompt "{title}" to close')

    def clear(self, number, differences):
        name = f'game_{number}'
        self.page.wait_for_window(name)
        self.start_level(number)
        for k in range(1, differences + 1):
            self.find(name, k, k % 2)

    def go_on(self, number):
        name = f'game_{number}'
        self.page.wait_for(lambda: self.page.widget(name, 'next_game_cmd')['enabled'], 'the next level')
        self.press_widget(name, 'next_game_cmd')


class FitTest(DeviceCase):
    """Every window and dialog of a game, fitted to the view of one kind of device."""

    def test_every_window_and_dialog_is_whole_and_fitted(self):
        self.begin()
        self.assert_fitted('Start')
        self.open_level_1()
        self.assert_fitted('game_1')
        self.unlock_test_option()
        self.assert_fitted(title='Enter Password')
        self.answer('Enter Password', page_case.PASSWORD)
        self.page.wait_for(lambda: self.page.widget('game_1', 'set_game_time')['visible'], 'Set Game Time')
        self.press_widget('game_1', 'set_game_time')
        self.assert_fitted(title='找不同')
        self.answer('找不同', '1')
        self.start_level(1)
        box = self.page.wait_for(lambda: self.page.window(title='找不同'), 'the time-out', timeout=15)
        self.assertTrue(any(w.get('text') == TIME_UP for w in box['widgets']), box)
        self.assert_fitted(title='找不同')
        self.press(next(w for w in box['widgets'] if w.get('text') == 'OK'))
        self.assert_fitted('game_over')
        self.press_widget('game_over', 'Label1')
        self.assert_fitted('Start')

    def test_three_levels_played_to_the_victory_screen(self):
        self.begin()
        self.open_level_1()
        for number, differences in DIFFERENCES:
            self.clear(number, differences)
            if number < 3:
                self.go_on(number)
            else:
                self.assert_fitted('game_end')


class TurnTest(DeviceCase):
    """A phone or tablet turned in the middle of a level, and back."""

    def test_turning_in_the_middle_of_a_level_keeps_the_level(self):
        self.begin()
        self.open_level_1()
        self.start_level(1)
        self.find('game_1', 1)
        picture = self.page.widget('game_1', 'Picture1')
        self.press(picture, 4, picture['height'] - 4)  # a miss: five seconds
        self.page.wait_for(lambda: self.time_left('game_1') <= 95, 'the five seconds taken')
        for device in (turned(self.device), self.device):
            before = self.time_left('game_1')
            emulate(self.driver, device)
            if device.width < 600 and device.width < device.height:
                self.page.wait_for(self.hint_shown, 'the hint to turn the phone')
                time.sleep(2)  # time stands still under the hint
                self.assertGreaterEqual(self.time_left('game_1'), before - 1)
                continue
            self.page.wait_for(lambda: not self.hint_shown(), 'the game in view')
            self.page.wait_for(lambda: self.fits('game_1'), 'the level refitted')
            self.assert_fitted('game_1')
            self.assertTrue(self.page.widget('game_1', 'Shape1_0')['visible'])
            self.assertTrue(self.page.widget('game_1', 'Shape1_1')['visible'])
            self.assertFalse(self.page.widget('game_1', 'Shape2_0')['visible'])
            self.assertFalse(self.page.widget('game_1', 'Command1')['visible'])
            self.assertLessEqual(self.time_left('game_1'), before)
            self.assertGreaterEqual(self.time_left('game_1'), before - 3)


class TouchTest(DeviceCase):
    """Taps, double taps, cancelled touches and the on-screen keyboard."""

    def background(self):
        window = self.page.wait_for_window('game_1')
        return window, 7, window['height'] * 0.35

    def test_the_test_option_by_a_double_tap_and_the_device_keyboard(self):
        self.begin()
        self.open_level_1()
        self.unlock_test_option()
        # The page's own field has the focus as the prompt opens, ready for the keyboard, and
        # asks for a number pad.
        entry = self.page.wait_for(lambda: self.driver.execute_script(
            'const e = document.activeElement; return e && e.id === "text-entry" && e.inputMode'), 'the keyboard')
        self.assertEqual(entry, 'numeric')
        self.enter(page_case.PASSWORD)
        self.page.wait_for(lambda: not self.page.window(title='Enter Password'), 'the prompt to close')
        self.page.wait_for(lambda: self.page.widget('game_1', 'set_game_time')['visible'], 'Set Game Time')
        self.press_widget('game_1', 'set_game_time')
        self.page.wait_for(lambda: self.driver.execute_script(
            'return document.activeElement.inputMode') == 'decimal', 'a keyboard for a number with a point')
        # Typed, then answered by a tap on OK.
        if self.device.browser == ANDROID:
            self.page.commit('12.5')
        else:
            self.page.type('12.5')
        prompt = self.page.wait_for(lambda: self.page.window(title='找不同'), 'the time prompt')
        self.page.wait_for(lambda: self.field(self.page.window(title='找不同'))['text'] == '12.5', 'the time typed')
        self.press(next(w for w in prompt['widgets'] if w.get('text') == 'OK'))
        self.page.wait_for(lambda: self.page.widget('game_1', 'game_time_sec')['text'] == '12.5', 'the time 12.5 shown')

    def test_two_single_taps_on_one_place_are_not_a_double_tap(self):
        self.begin()
        self.open_level_1()
        place = self.background()
        # Whatever the browser numbers the fingers: each tap a finger of its own, or always 0.
        for identifier in (None, 0):
            self.page.tap(*place, identifier=identifier)
            time.sleep(1.5)
            self.page.tap(*place, identifier=identifier)
            time.sleep(1)
            self.assertIsNone(self.page.window(title='Enter Password'))
        self.page.double_tap(*place)
        self.page.wait_for_window(title='Enter Password')

    def test_the_full_screen_button_beside_the_window_turns_the_page_full_screen(self):
        self.begin()
        self.open_level_1()
        button = self.page.element('full-screen')
        window = self.page.window('game_1')
        beside = (button['x'] >= window['x'] + window['width'] or button['y'] >= window['y'] + window['height'])
        self.assertTrue(beside, f'the button at {button} over the window at {window}')
        self.page.tap(button)
        self.page.wait_for(lambda: self.driver.execute_script('return !!document.fullscreenElement'), 'full screen')
        self.page.wait_for(lambda: self.fits('game_1'), 'the level fitted to the full screen')

    def test_a_cancelled_touch_presses_nothing_and_loses_no_later_tap(self):
        self.begin()
        button = self.page.widget('Start', 'Command1')
        self.page.touch('touchStart', self.page.page_point(button))
        self.page.touch('touchCancel')
        time.sleep(1)
        self.assertIsNotNone(self.page.window('Start'), 'a cancelled touch pressed the button')
        self.page.tap(button)
        self.page.wait_for_window('game_1')


class OutOfSightTest(PageCase):
    """A countdown in a tab the player leaves."""

    def test_the_countdown_holds_while_the_tab_is_hidden_and_goes_on_after(self):
        self.open_level_1()
        self.start_level(1)
        self.page.wait_for(lambda: self.time_left('game_1') <= 99, 'the countdown')
        game = self.driver.current_window_handle
        before = self.time_left('game_1')
        self.driver.switch_to.new_window('tab')
        time.sleep(3)
        self.driver.switch_to.window(game)
        self.assertEqual(self.driver.execute_script('return document.visibilityState'), 'visible')
        after = self.time_left('game_1')
        self.assertIn(after, (before, before - 1), 'the countdown went on in the hidden tab')
        # It goes on by seconds: no catching up.
        time.sleep(1.6)
        self.assertIn(self.time_left('game_1'), (after - 1, after - 2))


def device_cases():
    """Each case class once for each kind of device it is for."""
    turned_devices = {name: DEVICES[name] for name in ('phone on its side', 'tablet upright', 'tablet on its side')}
    for base, devices in ((FitTest, DEVICES), (TurnTest, turned_devices),
                          (TouchTest, {'phone on its side': DEVICES['phone on its side'],
                                       'tablet upright': DEVICES['tablet upright']})):
        for name, device in devices.items():
            class_name = base.__name__ + ''.join(word.capitalize() for word in name.split())
            globals()[class_name] = type(class_name, (base,), {'device': device, '__doc__': f'{base.__doc__} ({name})'})
        del globals()[base.__name__]


device_cases()

if __name__ == '__main__':
    page_case.run_tests()
