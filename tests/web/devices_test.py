"""The page on the views of phones, tablets, a laptop and a desktop, each emulated in headless
Chromium (its size, pixel ratio, touch screen, and an Android or iPad browser's user agent),
played by taps where the device has a touch screen and judged on the page's layout and pixels:
every window and dialog whole and fitted in the view, a level's pictures one above the other
across the view on a device held upright; a device turned in the middle of a level, with a
prompt open, keeps the level and the prompt; a pinch zooms both pictures alike and a drag moves
them, neither costing time nor ringing anything, a tap on a zoomed difference rings it, and the
largest zoom gives the smallest difference a fingertip's size; the test option by a double tap
and the device's own keyboard, keys one at a time and commits of several characters; a tap on the
full-screen button beside an open prompt that leaves it the keyboard; two single taps that are not
a double tap; a cancelled touch that presses nothing and loses no later tap; and time held while
the page is out of sight.

    devices_test.py PAGE_FOLDER PASSWORD [unittest arguments]

A failing case leaves its screenshot and the page's console in PAGE_FOLDER/../page-test-failures.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_case  # noqa: E402
from browser_page import ANDROID, DEVICES, emulate, turned  # noqa: E402
from page_case import TIME_UP, PageCase, count, is_red  # noqa: E402

DIFFERENCES = ((1, 3), (2, 5), (3, 10))


def upright(device):
    return device.height > device.width


class DeviceCase(PageCase):
    def begin(self):
        """The title, once the page shows it: nothing of the page's own stands before it."""
        self.title()
        covers = self.driver.execute_script(
            'return [...document.body.children].filter((e) => !e.hidden && e.id !== "screen"'
            ' && getComputedStyle(e).position === "fixed" && e.getBoundingClientRect().width > 100)'
            '.map((e) => e.id)')
        self.assertEqual(covers, [], 'the page covers the game')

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

    def assert_arranged_for_the_view(self, level):
        """Held upright, the level's pictures lie one above the other, each across nearly the
        whole width of a phone, and on a tablet at least twice as large as side by side (a
        picture 385 CSS pixels wide there); otherwise side by side."""
        first, second = (self.page.widget(level, name) for name in ('Picture1', 'Picture2'))
        if not upright(self.device):
            self.assertAlmostEqual(first['y'], second['y'], delta=1)
            self.assertGreater(second['x'], first['x'] + first['width'])
            return
        self.assertAlmostEqual(first['x'], second['x'], delta=1)
        self.assertGreater(second['y'], first['y'] + first['height'])
        width, _ = self.view()
        if width < 600:
            self.assertGreaterEqual(first['width'], 0.9 * width)
        else:
            self.assertGreaterEqual(first['width'] * first['height'], 2 * 385 * 348)

    def test_every_window_and_dialog_is_whole_and_fitted(self):
        self.begin()
        self.assert_fitted('Start')
        self.open_level_1()
        self.assert_fitted('game_1')
        self.assert_arranged_for_the_view('game_1')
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
                self.assert_arranged_for_the_view(f'game_{number}')
                self.go_on(number)
            else:
                self.assert_fitted('game_end')


class TurnTest(DeviceCase):
    """A phone or tablet turned in the middle of a level, with a prompt open, and back."""

    def test_turning_in_the_middle_of_a_level_keeps_the_level_and_its_prompt(self):
        self.begin()
        self.open_level_1()
        self.start_level(1)
        self.find('game_1', 1)
        picture = self.page.widget('game_1', 'Picture1')
        self.press(picture, 4, picture['height'] - 4)  # a miss: five seconds
        self.page.wait_for(lambda: self.time_left('game_1') <= 95, 'the five seconds taken')
        self.unlock_test_option()
        for device in (turned(self.device), self.device):
            before = self.time_left('game_1')
            emulate(self.driver, device)
            self.page.wait_for(lambda: self.fits('game_1'), 'the level refitted')
            self.assert_fitted('game_1')
            self.assert_fitted(title='Enter Password')
            window = self.page.window('game_1')
            self.assertEqual(window['height'] > window['width'], upright(device), 'the arrangement for the view')
            self.assertTrue(self.page.widget('game_1', 'Shape1_0')['visible'])
            self.assertTrue(self.page.widget('game_1', 'Shape1_1')['visible'])
            self.assertFalse(self.page.widget('game_1', 'Shape2_0')['visible'])
            self.assertFalse(self.page.widget('game_1', 'Command1')['visible'])
            self.assertLessEqual(self.time_left('game_1'), before)
            self.assertGreaterEqual(self.time_left('game_1'), before - 3)
        # The prompt still takes the password, and the level goes on as before.
        self.answer('Enter Password', page_case.PASSWORD)
        self.page.wait_for(lambda: self.page.widget('game_1', 'set_game_time')['visible'], 'Set Game Time')
        self.find('game_1', 2, 1)
        self.assertNotEqual(self.page.widget('game_1', 'game_msg')['text'], '')


class TouchTest(DeviceCase):
    """Taps, double taps, cancelled touches and the on-screen keyboard."""

    def test_the_test_option_by_a_double_tap_and_the_device_keyboard(self):
        self.begin()
        self.open_level_1()
        self.unlock_test_option()
        # The page's own field has the focus as the prompt opens, ready for the keyboard, and
        # asks for a number pad.
        self.assertEqual(self.keyboard_at_prompt(), 'numeric')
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

    # Catches a tap beside an open prompt that takes the keyboard from it: a tap on the page's
    # full-screen button, which a browser focuses at the mouse events it makes up after a tap,
    # must turn the page full screen and leave what the keyboard sends to the prompt.
    def test_a_tap_on_the_full_screen_button_beside_an_open_prompt_leaves_it_the_keyboard(self):
        self.begin()
        self.open_level_1()
        self.unlock_test_option()
        self.keyboard_at_prompt()
        self.page.tap(self.page.element('full-screen'))
        self.page.wait_for(lambda: self.driver.execute_script('return !!document.fullscreenElement'), 'full screen')
        self.enter(page_case.PASSWORD)
        self.page.wait_for(lambda: not self.page.window(title='Enter Password'), 'the prompt to close')
        self.page.wait_for(lambda: self.page.widget('game_1', 'set_game_time')['visible'], 'Set Game Time')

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


class ZoomTest(DeviceCase):
    """Both pictures zoomed by a pinch and moved by a drag, by touch."""

    def zoom(self, level):
        return self.page.window(level)['zoom']

    def inside(self, level, k, side):
        """Where difference k's hot-spot lies inside its picture, in CSS pixels."""
        spot = self.page.widget(level, f'Label{k}_{side}')
        box = self.page.widget(level, f'Picture{side + 1}')
        return spot['x'] - box['x'], spot['y'] - box['y'], spot['width'], spot['height']

    def assert_pictures_alike(self, level, k):
        """Both pictures show the same part of the scene at the same size: their hot-spots lie
        alike, and most of their pixels match (the differences aside)."""
        for a, b in zip(self.inside(level, k, 0), self.inside(level, k, 1)):
            self.assertAlmostEqual(a, b, delta=1)
        shots = [self.page.grab(self.page.widget(level, name))[2] for name in ('Picture1', 'Picture2')]
        pixels = [p for row in shots[0] for p in row], [p for row in shots[1] for p in row]
        same = sum(1 for a, b in zip(*pixels) if max(abs(x - y) for x, y in zip(a, b)) < 24)
        self.assertGreater(same / len(pixels[0]), 0.85)

    def assert_page_stays_put(self):
        """The browser neither zoomed nor scrolled the page, nor selected anything."""
        state = self.driver.execute_script(
            'return [visualViewport.scale, scrollX, scrollY, String(getSelection())]')
        self.assertEqual(state, [1, 0, 0, ''])

    def test_a_pinch_zooms_both_pictures_alike_and_a_drag_moves_them_and_neither_clicks(self):
        self.begin()
        self.open_level_1()
        self.start_level(1)
        before, since = self.time_left('game_1'), time.monotonic()
        whole = self.inside('game_1', 1, 0)
        centre = self.page.page_point(self.page.widget('game_1', 'Picture1'))
        self.page.pinch(centre, 40, 160)
        self.page.wait_for(lambda: self.zoom('game_1') > 3, 'the pictures zoomed')
        self.page.next_frame()
        self.assertGreater(self.inside('game_1', 1, 0)[2], 3 * whole[2])
        self.assert_pictures_alike('game_1', 1)
        zoomed = self.inside('game_1', 1, 0)
        self.page.drag(centre, (centre[0] - 50, centre[1] - 30))
        self.page.wait_for(lambda: self.inside('game_1', 1, 0)[0] < zoomed[0] - 40, 'the pictures moved')
        self.page.next_frame()
        moved = self.inside('game_1', 1, 0)
        self.assertAlmostEqual(moved[0] - zoomed[0], -50, delta=3)
        self.assertAlmostEqual(moved[1] - zoomed[1], -30, delta=3)
        self.assert_pictures_alike('game_1', 1)
        self.assert_page_stays_put()
        # Neither rang a difference nor cost any time: the countdown took its seconds, no more
        # (five seconds more would be a miss).
        for k in (1, 2, 3):
            self.assertFalse(self.page.widget('game_1', f'Shape{k}_0')['visible'], k)
        self.assertLessEqual(before - self.time_left('game_1'), time.monotonic() - since + 1.5)
        # A tap while zoomed is a miss where it shows no difference, as it would unzoomed.
        after = self.time_left('game_1')
        picture = self.page.widget('game_1', 'Picture1')
        self.press(picture, 6, picture['height'] - 6)
        self.page.wait_for(lambda: self.time_left('game_1') <= after - 5, 'the five seconds taken')
        # Pinching back in shows the pictures whole; so does the page's button beside them.
        self.page.pinch(centre, 200, 20)
        self.page.wait_for(lambda: self.zoom('game_1') == 1, 'the pictures whole')
        self.assertEqual(self.inside('game_1', 1, 0), whole)
        self.page.pinch(centre, 40, 120)
        self.page.wait_for(lambda: self.zoom('game_1') > 2, 'the pictures zoomed again')
        button = self.page.element('whole-pictures')
        window = self.page.window('game_1')
        self.assertTrue(button['x'] >= window['x'] + window['width'] or button['y'] >= window['y'] + window['height']
                        or button['x'] + button['width'] <= window['x'], f'the button at {button} over the window')
        self.page.tap(button)
        self.page.wait_for(lambda: self.zoom('game_1') == 1, 'the pictures whole by the button')
        self.page.wait_for(lambda: self.driver.execute_script('return document.getElementById("whole-pictures").hidden'),
                           'the button gone')
        self.assert_page_stays_put()

    def test_at_the_largest_zoom_the_smallest_difference_takes_a_fingertip_and_a_tap_rings_it(self):
        self.begin()
        self.open_level_1()
        for number, differences in DIFFERENCES[:2]:
            self.clear(number, differences)
            self.go_on(number)
        self.page.wait_for_window('game_3')
        self.start_level(3)
        # Difference 9 has the smallest hot-spot of the game: 25 by 17 of the design's pixels.
        for _ in range(3):
            self.page.pinch(self.page.page_point(self.page.widget('game_3', 'Label9_1')), 30, 250)
        self.page.wait_for(lambda: self.zoom('game_3') > 3.5, 'the pictures zoomed')
        spot = self.page.widget('game_3', 'Label9_1')
        self.assertGreaterEqual(min(spot['width'], spot['height']), 48, spot)
        markers = [self.page.widget('game_3', f'Shape9_{side}') for side in (0, 1)]
        red_before = [count(self.page.grab(m), is_red) for m in markers]
        self.page.tap(spot)
        self.page.wait_for(lambda: self.page.widget('game_3', 'Shape9_0')['visible'], 'difference 9 found')
        self.assertTrue(self.page.widget('game_3', 'Shape9_1')['visible'])
        self.page.next_frame()
        # Ringed on both pictures, where the zoom shows it.
        for marker, red in zip(markers, red_before):
            self.assertGreater(count(self.page.grab(marker), is_red) - red, marker['width'], marker['name'])
        self.assert_page_stays_put()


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
    def of(*names):
        return {name: DEVICES[name] for name in names}
    turned_devices = of('phone upright', 'phone on its side', 'tablet upright', 'tablet on its side')
    for base, devices in ((FitTest, DEVICES), (TurnTest, turned_devices),
                          (TouchTest, of('phone on its side', 'phone upright', 'tablet upright')),
                          (ZoomTest, of('phone upright', 'phone on its side', 'tablet upright'))):
        for name, device in devices.items():
            class_name = base.__name__ + ''.join(word.capitalize() for word in name.split())
            globals()[class_name] = type(class_name, (base,), {'device': device, '__doc__': f'{base.__doc__} ({name})'})
        del globals()[base.__name__]


device_cases()

if __name__ == '__main__':
    page_case.run_tests()
