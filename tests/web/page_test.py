"""The game's page in headless Chromium, played as a player would and judged on the screen's
pixels: the title, a level's start, hits and misses, the password and Set Game Time, a time-out
to the game-over screen and back to the title, a time-out while the password prompt is open,
the three levels to the victory screen, pictures that arrive after their level has started, the
pictures at a device pixel ratio of 2, both pictures zoomed by Ctrl and the wheel, the keys at an
open prompt after a click beside it, and a long paste into a prompt and the edits after it.

    page_test.py PAGE_FOLDER PASSWORD [unittest arguments]

A failing case leaves its screenshot and the page's console in PAGE_FOLDER/../page-test-failures.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_case  # noqa: E402
from page_case import HOLD_PICTURES, TIME_UP, PageCase, count, distinct_colours, is_dark, is_green  # noqa: E402
from browser_page import Device  # noqa: E402


# The captions of the dialogs in view, each with the family it is set in and whether the game's
# font, loaded, has every character of it.
CAPTIONS = '''
const names = document.getElementById('qt-shadow-container').shadowRoot
  .querySelectorAll('.qt-window.has-title .window-name');
return [...names].map((name) => [name.textContent, getComputedStyle(name).fontFamily,
                                 document.fonts.check('16px GameMing', name.textContent)]);
'''


class PlayTest(PageCase):
    def assert_captions_in_the_game_font(self):
        captions = self.driver.execute_script(CAPTIONS)
        self.assertTrue(captions)
        for text, family, covered in captions:
            self.assertEqual((family.split(',')[0].strip('"\' '), covered), ('GameMing', True), text)

    def test_title_is_drawn_and_its_button_opens_level_1(self):
        start = self.title()
        button = self.page.widget('Start', 'Command1')
        self.assertEqual(button['text'], '開始遊戲')
        # Drawn: the title's picture and button, not an empty screen.
        self.page.wait_for(lambda: distinct_colours(self.page.grab(start)) > 200, 'the title to be drawn')
        self.page.click(button)
        level = self.page.wait_for_window('game_1')
        self.assertIsNone(self.page.window('Start'))
        self.assertGreater(distinct_colours(self.page.grab(self.page.widget('game_1', 'Picture1'))), 200)
        self.assertTrue(self.page.widget('game_1', 'Command1')['visible'])

    def test_a_hit_circles_in_red_on_both_pictures_and_a_miss_costs_five_seconds(self):
        self.open_level_1()
        self.start_level(1)
        self.hit_and_miss()

    def test_password_set_game_time_and_a_time_out_to_game_over_and_back_to_the_title(self):
        level = self.open_level_1()
        self.assertFalse(self.page.widget('game_1', 'set_game_time')['visible'])
        # The hidden test option: a double-click on the window's own background. What is typed
        # shows in the field, masked; the page brings the font for that too.
        self.page.double_click(level, 7, 200)
        field = self.field(self.page.wait_for_window(title='Enter Password'))
        blank = count(self.page.grab(field), is_dark)
        self.page.click(field)
        self.page.type(page_case.PASSWORD)
        self.page.wait_for(lambda: count(self.page.grab(field), is_dark) > blank + 4 * field['height'],
                           'the password shown masked')
        self.page.type('\n')
        self.page.wait_for(lambda: self.page.widget('game_1', 'set_game_time')['visible'], 'Set Game Time')
        self.press_widget('game_1', 'set_game_time')
        self.answer_prompt('找不同', '3')
        # The prompt is gone before the page's one thread has handed its answer to the level.
        self.page.wait_for(lambda: self.page.widget('game_1', 'game_time_sec')['text'] == '3', 'the time 3 shown')

        markers = [self.page.widget('game_1', f'Shape{k}_{side}') for k in (1, 2, 3) for side in (0, 1)]
        green_before = sum(count(self.page.grab(m), is_green) for m in markers)
        self.start_level(1)
        box = self.page.wait_for_window(title='找不同', timeout=15)
        self.assertTrue(any(w.get('text') == TIME_UP for w in box['widgets']), box)
        # Its caption in the game's font: the toolkit names one that few systems have, whose
        # stand-in often has no Chinese.
        self.assert_captions_in_the_game_font()
        # The answers circled in green behind the box.
        green_after = sum(count(self.page.grab(m), is_green) for m in markers)
        self.assertGreater(green_after - green_before, 6 * markers[0]['width'])
        self.page.click(next(w for w in box['widgets'] if w.get('text') == 'OK'))
        over = self.page.wait_for_window('game_over')
        self.assertIsNone(self.page.window('game_1'))
        self.assertGreater(distinct_colours(self.page.grab(over)), 50)
        self.press_widget('game_over', 'Label1')
        self.title()

    def test_a_time_out_behind_the_password_prompt_opens_its_box_over_the_prompt(self):
        level = self.open_level_1()
        self.page.double_click(level, 7, 200)
        self.answer_prompt('Enter Password', page_case.PASSWORD)
        self.press_widget('game_1', 'set_game_time')
        self.answer_prompt('找不同', '2')
        self.page.wait_for(lambda: self.page.widget('game_1', 'game_time_sec')['text'] == '2', 'the time 2 shown')
        self.start_level(1)
        self.page.double_click(level, 7, 200)
        self.page.wait_for_window(title='Enter Password')
        # The box opens while the prompt waits, over it, and takes the input.
        box = self.page.wait_for(lambda: self.page.widget(None, text=TIME_UP, window_title='找不同'),
                                 'the time-out box', timeout=15)
        box_window = self.page.wait_for(lambda: (w := self.page.window(title='找不同')) and w['active'] and w,
                                        'the box to take the input')
        self.assertIsNotNone(self.page.window(title='Enter Password'))
        self.page.click(next(w for w in box_window['widgets'] if w.get('text') == 'OK'))
        # The moves of a time-out, under the prompt; the game-over screen takes no click while
        # the prompt is open.
        over = self.page.wait_for_window('game_over')
        self.assertIsNone(self.page.window('game_1'))
        prompt = self.page.window(title='Enter Password')
        self.assertIsNotNone(prompt)
        label = self.page.widget('game_over', 'Label1')
        outside = [(x, y) for x in (4, label['width'] - 4) for y in (4, label['height'] - 4)
                   if not (prompt['x'] <= label['x'] + x <= prompt['x'] + prompt['width']
                           and prompt['y'] <= label['y'] + y <= prompt['y'] + prompt['height'])]
        self.page.click(label, *outside[0])
        self.page.next_frame()
        self.assertIsNotNone(self.page.window('game_over'), over)
        self.answer_prompt('Enter Password', page_case.PASSWORD)
        self.press_widget('game_over', 'Label1')
        self.title()

    def test_three_levels_to_the_victory_screen(self):
        self.open_level_1()
        for number, differences in ((1, 3), (2, 5), (3, 10)):
            name = f'game_{number}'
            self.page.wait_for_window(name)
            self.start_level(number)
            for k in range(1, differences + 1):
                self.page.click(self.page.widget(name, f'Label{k}_{k % 2}'))
                self.page.wait_for(lambda: self.page.window(name) is None
                                   or self.page.widget(name, f'Shape{k}_0')['visible'], f'difference {k}')
            if number < 3:
                self.page.wait_for(lambda: self.page.widget(name, 'next_game_cmd')['enabled'], 'the next level')
                self.press_widget(name, 'next_game_cmd')
        end = self.page.wait_for_window('game_end')
        self.assertGreater(distinct_colours(self.page.grab(end)), 50)
        # The victory screen's click ends the game: the page says so and offers another.
        self.page.click(end)
        self.page.wait_for(lambda: '遊戲結束了' in self.driver.find_element('id', 'message').text,
                           'the page to tell the game has ended')


class LatePicturesTest(PageCase):
    page_script = HOLD_PICTURES
    # A small browser window: the title is fitted at more than one device pixel per design pixel,
    # the level and picture screens at less.
    device = Device(1000, 560, 1)

    # Catches a title that waits for a picture; a picture fetched in a painting its window is not
    # drawn from (both paintings, say, or the one the title's scale would call for); one that
    # lands after its level is in view and is not drawn until something else repaints its box;
    # or a level whose countdown waits for its pictures.
    def test_pictures_come_after_the_title_in_their_windows_painting_and_are_drawn_as_they_land(self):
        start = self.title()
        self.page.wait_for(lambda: distinct_colours(self.page.grab(start)) > 200, 'the title, every picture held')
        self.open_level_1()
        self.start_level(1)
        pictures = [self.page.widget('game_1', name) for name in ('Picture1', 'Picture2')]
        for picture in pictures:
            self.assertLess(distinct_colours(self.page.grab(picture)), 20)
        self.page.wait_for(lambda: self.time_left('game_1') <= 99, 'the countdown, pictures or not')
        self.driver.execute_script('letPicturesGo()')
        for picture in pictures:
            self.page.wait_for(lambda: distinct_colours(self.page.grab(picture)) > 200, 'the picture to be drawn')
        in_order = ['level1_left.jpg', 'level1_right.jpg', 'game_over.jpg', 'level2_left.jpg',
                    'level2_right.jpg', 'level3_left.jpg', 'level3_right.jpg', 'game_end.jpg']
        self.page.wait_for(lambda: len(self.driver.execute_script('return picturesAsked')) >= len(in_order),
                           'every picture asked for')
        time.sleep(0.5)  # for any picture asked for after them
        self.assertEqual(self.driver.execute_script('return picturesAsked'), in_order)


class SharpPicturesTest(PageCase):
    pixel_ratio = 2

    def test_pictures_are_drawn_at_the_screens_pixel_ratio(self):
        self.open_level_1()
        self.start_level(1)
        width, height, rows = self.page.grab(self.page.widget('game_1', 'Picture1'))
        self.assertEqual(width, round(2 * self.page.widget('game_1', 'Picture1')['width']))
        # A picture drawn at ratio 1 and scaled up is made of uniform 2x2 blocks.
        blocks = uniform = 0
        for y in range(0, height - 1, 2):
            for x in range(0, width - 1, 2):
                blocks += 1
                uniform += rows[y][x] == rows[y][x + 1] == rows[y + 1][x] == rows[y + 1][x + 1]
        self.assertLess(uniform / blocks, 0.9)


class WheelZoomTest(PageCase):
    # A small browser window: level 1 is drawn at less than one device pixel per design pixel,
    # from the pictures' paintings at their own size, until a zoom calls for the larger ones.
    device = Device(1000, 560, 1)

    def painted_at_twice(self):
        return self.driver.execute_script(
            'return performance.getEntriesByType("resource").map((e) => e.name)'
            '.filter((name) => /level1_(left|right)@2x[.]jpg$/.test(name)).length')

    # Catches a zoom of one picture only or about another point than the pointer's, a zoomed
    # picture whose hot-spots stay where the whole picture had them, a page that zooms itself
    # too, or a zoomed picture drawn from the small painting.
    def test_ctrl_and_the_wheel_zoom_both_pictures_about_the_pointer_and_not_the_page(self):
        self.open_level_1()
        self.start_level(1)
        self.assertEqual(self.painted_at_twice(), 0)
        spot = self.page.widget('game_1', 'Label1_0')
        point = self.page.page_point(spot)
        for _ in range(4):
            self.page.wheel(point, -100, ctrl=True)
        self.page.wait_for(lambda: self.page.window('game_1')['zoom'] > 2, 'the pictures zoomed')
        zoomed = self.page.widget('game_1', 'Label1_0')
        self.assertGreater(zoomed['width'], 2 * spot['width'])
        self.assertAlmostEqual(zoomed['x'] + zoomed['width'] / 2, spot['x'] + spot['width'] / 2, delta=3)
        self.assertAlmostEqual(zoomed['y'] + zoomed['height'] / 2, spot['y'] + spot['height'] / 2, delta=3)
        boxes = [self.page.widget('game_1', name) for name in ('Picture1', 'Picture2')]
        right = self.page.widget('game_1', 'Label1_1')
        self.assertAlmostEqual(right['x'] - boxes[1]['x'], zoomed['x'] - boxes[0]['x'], delta=1)
        self.assertAlmostEqual(right['y'] - boxes[1]['y'], zoomed['y'] - boxes[0]['y'], delta=1)
        self.assertEqual(self.driver.execute_script('return [devicePixelRatio, visualViewport.scale]'), [1, 1])
        # Zoomed past one device pixel per design pixel, both pictures' larger paintings come.
        self.page.wait_for(lambda: self.painted_at_twice() == 2, 'the larger paintings fetched')
        # The wheel alone moves the zoomed pictures; a click lands where they show the hot-spot.
        self.page.wheel(point, 30)
        self.page.wait_for(lambda: self.page.widget('game_1', 'Label1_0')['y'] < zoomed['y'] - 20, 'the pictures moved')
        self.page.click(self.page.widget('game_1', 'Label1_1'))
        self.page.wait_for(lambda: self.page.widget('game_1', 'Shape1_0')['visible'], 'the circle')
        self.assertTrue(self.page.widget('game_1', 'Shape1_1')['visible'])


# Keys as a desktop's keyboard sends them, by their names.
KEYS = {name: {'key': name, 'code': name, 'windowsVirtualKeyCode': code}
        for name, code in (('Escape', 27), ('Tab', 9), ('Backspace', 8), ('Delete', 46), ('Home', 36),
                           ('End', 35), ('ArrowLeft', 37))}
SHIFT = 8  # the Shift key in CDP's modifiers


class PromptKeysTest(PageCase):
    """The keyboard at an open prompt: what the player types goes to its field, and the page's
    field, which takes the keys, holds what the prompt's field shows."""

    def press_key(self, name, shift=False):
        self.page.key({**KEYS[name], 'modifiers': SHIFT if shift else 0})

    def edit(self, steps):
        """Keys pressed (with Shift held, for 'shift') and text pasted, as a keyboard's paste
        inserts it."""
        for kind, what in steps:
            if kind == 'paste':
                self.driver.execute_cdp_cmd('Input.insertText', {'text': what})
            else:
                self.press_key(what, shift=kind == 'shift')

    def page_background(self):
        """A place of the page's own background: halfway across the widest margin beside the
        level's window, a quarter of the way along it, clear of the page's buttons at its ends;
        checked to show the page's colour."""
        window = self.page.window('game_1')
        width, height = self.view()
        right = width - window['x'] - window['width']
        below = height - window['y'] - window['height']
        place = ((window, window['width'] + right / 2, window['height'] / 4) if right >= below
                 else (window, window['width'] / 4, window['height'] + below / 2))
        point = self.page.page_point(*place)
        self.assertEqual(self.page.screenshot(css_pixels=True).getpixel(tuple(map(int, point))),
                         page_case.BACKGROUND)
        return place

    def texts(self):
        """The prompt's field's text, as the game holds it, and the page's field's."""
        field = self.field(self.page.window(title='Enter Password'))
        return field['text'], self.driver.execute_script('return document.getElementById("text-entry").value')

    # Catches a prompt that loses the keyboard to a click beside it (on the level's window behind
    # it, on the page's background) or to the Tab key, which a browser moves the focus on with:
    # Escape typed after it must still cancel the prompt, and the password and Enter answer it.
    def test_a_prompt_keeps_the_keyboard_after_a_click_beside_it_or_the_tab_key(self):
        self.open_level_1()
        beside = {"a click on the level's window behind it": lambda: self.page.click(*self.background()),
                  "a click on the page's background": lambda: self.page.click(*self.page_background()),
                  'the Tab key': lambda: self.press_key('Tab')}
        for what, away in beside.items():
            with self.subTest(what):
                self.unlock_test_option()
                self.keyboard_at_prompt()
                away()
                self.page.type(page_case.PASSWORD)
                self.press_key('Escape')
                self.page.wait_for(lambda: not self.page.window(title='Enter Password'), 'the prompt cancelled')
                self.assertFalse(self.page.widget('game_1', 'set_game_time')['visible'])
        self.unlock_test_option()
        self.keyboard_at_prompt()
        for away in beside.values():
            away()
        self.page.type(page_case.PASSWORD + '\n')
        self.page.wait_for(lambda: self.page.widget('game_1', 'set_game_time')['visible'], 'Set Game Time')

    # Catches a page's field that holds more than the prompt's field (32,767 characters), or an
    # edit after which the two differ, so that the keys edit text the player does not see: after a
    # paste of a million characters and three Backspaces both hold 32,764, and Delete and a paste
    # over a selection, at the limit, leave them alike.
    def test_after_a_long_paste_and_the_edits_after_it_both_fields_hold_the_same(self):
        self.open_level_1()
        self.unlock_test_option()
        self.keyboard_at_prompt()
        edits = [
            ('a paste of a million characters, then three Backspaces',
             [('paste', '1' * 1_000_000)] + [('key', 'Backspace')] * 3, '1' * 32764),
            ('Delete at the start', [('key', 'Home'), ('key', 'Delete')], '1' * 32763),
            ('two characters selected at the end, ten pasted over them: room for six',
             [('key', 'End')] + [('shift', 'ArrowLeft')] * 2 + [('paste', '2' * 10)], '1' * 32761 + '2' * 6),
        ]
        for what, steps, expected in edits:
            with self.subTest(what):
                self.edit(steps)
                game, page = self.page.wait_for(lambda: (texts := self.texts())[0] == texts[1] and texts,
                                                'the two fields alike')
                self.assertEqual((len(game), game == expected), (len(expected), True))


if __name__ == '__main__':
    page_case.run_tests()
