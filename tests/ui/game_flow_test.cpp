#include "app/game.h"
#include "core/screens.h"
#include "driver/game_driver.h"
#include "driver/manual_clock.h"
#include "driver/scripted_dialogs.h"
#include "driver/show_only.h"
#include "driver/window_parts.h"
#include "ui/level_window.h"
#include "ui/picture_box.h"
#include "ui/picture_window.h"
#include "ui/start_window.h"
#include "ui/twips.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QtTest>

#include <functional>
#include <memory>

using namespace driver;

// Picks one of the game's windows, creating it if need be.
using WindowOf = std::function<QWidget&(Game&)>;
Q_DECLARE_METATYPE(WindowOf)

// Plays whole games on the real windows: every move, the endings, and what each move leaves
// behind.
class GameFlowTest : public QObject {
    Q_OBJECT

private:
    ManualClock clock_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
    std::unique_ptr<Game> game_;

    void expect_one_window(QWidget& which)
    {
        QCOMPARE(visible_window_count(*game_), 1);
        QVERIFY2(which.isVisible(), qPrintable(which.objectName()));
    }

    void expect_starting_state(LevelWindow& window)
    {
        const LevelState& state = window.level().state();
        QVERIFY(window.findChild<QWidget*>("Command1")->isVisibleTo(&window));
        QVERIFY(!window.timer1().isActive());
        QCOMPARE(state.diffs_left, window.level().record().difference_count());
        QCOMPARE(window.findChild<QLabel*>("game_msg")->text(), QString());
        for (int k = 1; k <= window.level().record().difference_count(); ++k) {
            for (int side : {0, 1}) {
                QVERIFY(!child(window, marker_name(k, side)).isVisibleTo(&window));
                QVERIFY(child(window, hot_spot_name(k, side)).isVisibleTo(&window));
            }
        }
    }

    void play_level(int number)
    {
        LevelWindow& window = game_->level(number);
        click_widget(window, "Command1");
        QVERIFY(window.timer1().isActive());
        const int count = window.level().record().difference_count();
        for (int k = 1; k <= count; ++k)
            click(window, hot_spot_centre(window, k, k % 2));
    }

    // The time-out of level 1, with the countdown run out by hand.
    void run_out(LevelWindow& window)
    {
        while (window.timer1().isActive())
            tick(window.timer1());
    }

private Q_SLOTS:
    void init()
    {
        dialogs_ = std::make_unique<ScriptedDialogs>();
        game_ = std::make_unique<Game>(*dialogs_);
        game_->open();
        QVERIFY(QTest::qWaitForWindowExposed(&game_->start()));
    }

    void cleanup()
    {
        game_.reset();
        dialogs_.reset();
    }

    // Catches a broken move or a hot-spot out of place anywhere between title and victory.
    void happy_path_from_title_to_victory()
    {
        QSignalSpy ended(game_.get(), &Game::program_ended);
        expect_one_window(game_->start());
        click_widget(game_->start(), "Command1");
        expect_one_window(game_->level(1));

        for (int n : {1, 2}) {
            LevelWindow& window = game_->level(n);
            play_level(n);
            QCOMPARE(window.findChild<QLabel*>("game_msg")->text(), QStringLiteral("恭喜遊戲過關"));
            QVERIFY(!window.timer1().isActive());
            auto* next = window.findChild<QPushButton*>("next_game_cmd");
            QVERIFY(next->isEnabled());
            click_widget(window, "next_game_cmd");
            expect_one_window(game_->level(n + 1));
            expect_starting_state(window);
        }

        play_level(3);
        expect_one_window(game_->game_end());
        expect_starting_state(game_->level(3));
        QCOMPARE(ended.count(), 0);
        click(game_->game_end(), QPoint(300, 300));
        QCOMPARE(ended.count(), 1);
        QCOMPARE(visible_window_count(*game_), 0);
        QVERIFY(dialogs_->asked.empty());
    }

    // Catches a time-out that skips the green reveal, the box, or the reset of the level.
    void time_out_on_level_one_reveals_and_returns_to_start()
    {
        click_widget(game_->start(), "Command1");
        LevelWindow& window = game_->level(1);
        click_widget(window, "Command1");
        click(window, hot_spot_centre(window, 2, 0));

        QImage left_grab;
        bool level_visible_under_box = false;
        dialogs_->while_open = [&](QWidget* parent) {
            level_visible_under_box = parent == &window && window.isVisible();
            left_grab = window.findChild<QWidget*>("Picture1")->grab().toImage();
        };
        for (int t = 0; t < 100; ++t)
            tick(window.timer1());
        QCOMPARE(dialogs_->asked.size(), std::size_t{0});
        QCOMPARE(time_shown(window), QStringLiteral("0"));
        tick(window.timer1());

        QCOMPARE(dialogs_->asked.size(), std::size_t{1});
        QCOMPARE(dialogs_->asked[0].text, QStringLiteral("糟糕！時間到了"));
        QVERIFY(level_visible_under_box);
        // On the circle's outline at its left-most point, inside the 2 px bevel: green for
        // the missed differences 1 and 3, red for 2.
        for (int k = 1; k <= 3; ++k) {
            const Rect m = window.level().record().difference(k).marker[0];
            const int diameter = std::min(m.width, m.height);
            const QPoint p(PictureBox::border + twips_to_pixels(m.left + (m.width - diameter) / 2) + 1,
                           PictureBox::border + twips_to_pixels(m.top + m.height / 2));
            const QColor c = left_grab.pixelColor(p);
            if (k == 2)
                QVERIFY2(c.red() > 150 && c.green() < 100, qPrintable(c.name()));
            else
                QVERIFY2(c.green() > 150 && c.red() < 100, qPrintable(c.name()));
        }

        expect_one_window(game_->game_over());
        expect_starting_state(window);
        QCOMPARE(time_shown(window), QStringLiteral("100"));

        click(game_->game_over(), QPoint(100, 100));  // outside Label1: nothing
        expect_one_window(game_->game_over());
        click(game_->game_over(), twips_rect(screen::game_over.click_area).center());
        expect_one_window(game_->start());
        click_widget(game_->start(), "Command1");
        expect_one_window(window);
        expect_starting_state(window);
    }

    // Catches a custom time lost through a game over, or one that leaks to other levels.
    void custom_time_kept_through_a_game_over_on_level_two()
    {
        click_widget(game_->start(), "Command1");
        play_level(1);
        click_widget(game_->level(1), "next_game_cmd");
        LevelWindow& two = game_->level(2);
        dialogs_->answers = {right_password(), "30"};
        double_click(two, twips_point(9000, 8400));  // the margin under the buttons
        QVERIFY(two.findChild<QWidget*>("set_game_time")->isVisible());
        click_widget(two, "set_game_time");
        QCOMPARE(time_shown(two), QStringLiteral("30"));
        QVERIFY(!two.findChild<QWidget*>("set_game_time")->isVisible());
        QCOMPARE(dialogs_->asked[0].title, QStringLiteral("Enter Password"));
        QVERIFY(dialogs_->asked[0].secret);
        QVERIFY(dialogs_->asked[1].title.isEmpty() && !dialogs_->asked[1].secret);

        click_widget(two, "Command1");
        for (int t = 0; t < 31; ++t)
            tick(two.timer1());
        expect_one_window(game_->game_over());
        click(game_->game_over(), twips_rect(screen::game_over.click_area).topLeft() + twips_point(100, 100));
        click_widget(game_->start(), "Command1");
        QCOMPARE(time_shown(game_->level(1)), QStringLiteral("100"));
        play_level(1);
        click_widget(game_->level(1), "next_game_cmd");
        QCOMPARE(time_shown(two), QStringLiteral("30"));
        play_level(2);
        click_widget(two, "next_game_cmd");
        QCOMPARE(time_shown(game_->level(3)), QStringLiteral("300"));
        QCOMPARE(time_shown(two), QStringLiteral("30"));
    }

    void time_out_behind_an_open_prompt_data()
    {
        QTest::addColumn<bool>("time_prompt");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("time_after");
        QTest::addColumn<bool>("test_button_after");
        QTest::newRow("password prompt, right password") << false << right_password() << "100" << true;
        QTest::newRow("password prompt, wrong password") << false << right_password() + "1" << "100" << false;
        QTest::newRow("time prompt, 30 seconds") << true << "30" << "30" << false;
        QTest::newRow("time prompt, Cancel") << true << "" << "100" << false;
    }

    // Catches a countdown that stops behind a prompt, a time-out there whose box waits for the
    // prompt or that is not carried out to the end, or a prompt answer lost or applied
    // elsewhere once the level has moved on.
    void time_out_behind_an_open_prompt()
    {
        QFETCH(bool, time_prompt);
        QFETCH(QString, answer);
        QFETCH(QString, time_after);
        QFETCH(bool, test_button_after);
        click_widget(game_->start(), "Command1");
        LevelWindow& window = game_->level(1);
        if (time_prompt) {
            dialogs_->answers = {right_password()};
            double_click(window, twips_point(100, 3000));
        }
        dialogs_->answers = {answer};
        dialogs_->asked.clear();
        click_widget(window, "Command1");
        bool game_over_under_prompt = false;
        bool level_under_time_out_box = false;
        dialogs_->while_open = [&](QWidget*) {
            if (dialogs_->asked.size() != 1) {  // the time-out message itself
                level_under_time_out_box = window.isVisible() && !game_->game_over().isVisible();
                return;
            }
            run_out(window);
            game_over_under_prompt = game_->game_over().isVisible() && !window.isVisible();
        };
        if (time_prompt)
            click_widget(window, "set_game_time");
        else
            double_click(window, twips_point(100, 3000));

        QCOMPARE(dialogs_->asked.size(), std::size_t{2});
        QCOMPARE(dialogs_->asked[1].text, QStringLiteral("糟糕！時間到了"));
        QVERIFY(game_over_under_prompt);
        QVERIFY(level_under_time_out_box);
        expect_one_window(game_->game_over());
        expect_starting_state(window);
        QCOMPARE(time_shown(window), time_after);
        QCOMPARE(window.findChild<QWidget*>("set_game_time")->isVisibleTo(&window), test_button_after);
    }

    // Catches an exit button that leaves the program running, on any level, also mid-countdown.
    void exit_cmd_ends_the_program_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("level 1") << 1;
        QTest::newRow("level 2") << 2;
        QTest::newRow("level 3") << 3;
    }

    void exit_cmd_ends_the_program()
    {
        QFETCH(int, level);
        QSignalSpy ended(game_.get(), &Game::program_ended);
        LevelWindow& window = game_->level(level);
        show_only(*game_, window);
        click_widget(window, "Command1");
        click_widget(window, "exit_cmd");
        QCOMPARE(ended.count(), 1);
        QVERIFY(game_->ended());
        QCOMPARE(visible_window_count(*game_), 0);
    }

    void second_half_of_a_double_click_data()
    {
        QTest::addColumn<bool>("victory");  // else the title's button
        QTest::addColumn<int>("after_ms");  // from the first press to the second
        QTest::addColumn<bool>("is_a_click");
        // A hand that shakes between the presses, back to where it pressed: the toolkit then
        // no longer calls the second press a double-click, but the player made one.
        QTest::addColumn<bool>("shaken");
        // The second press lands on another point of the new window than the first one did.
        QTest::addColumn<bool>("elsewhere");
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        // A Wayland compositor places the windows and tells no program where: the new window
        // may lie anywhere under the pointer, so a press anywhere on it may be the second half.
        // Where the program knows, a press away from the first one is a click of its own.
        const bool positions_known = !QGuiApplication::platformName().startsWith("wayland");
        for (bool victory : {false, true}) {
            const char* where = victory ? "last difference" : "title button";
            QTest::addRow("%s, at once", where) << victory << 0 << false << false << false;
            QTest::addRow("%s, end of the double-click interval", where)
                << victory << interval - 1 << false << false << false;
            QTest::addRow("%s, shaken", where) << victory << interval / 2 << false << true << false;
            QTest::addRow("%s, elsewhere on the new window", where)
                << victory << interval / 2 << positions_known << false << true;
            QTest::addRow("%s, just after the interval", where)
                << victory << interval + 1 << true << false << false;
        }
    }

    // Catches a window that the first click of a double-click opens under the pointer taking
    // the second click as its own: the victory screen gone at once, or level 1's countdown
    // started before the player has seen the level. A later click is a click.
    void second_half_of_a_double_click()
    {
        QFETCH(bool, victory);
        QFETCH(int, after_ms);
        QFETCH(bool, is_a_click);
        QFETCH(bool, shaken);
        QFETCH(bool, elsewhere);
        QSignalSpy ended(game_.get(), &Game::program_ended);
        const quint64 first = next_timestamp();
        const quint64 second = first + static_cast<quint64>(after_ms);
        auto shake = [&](QWidget& over, QPoint at) {
            if (shaken)
                move_stamped(over, at + QPoint(40, 0), second - 1);
        };
        // Where the second press lands: where the first did, or the middle of what it is aimed
        // at on the new window.
        auto second_point = [&](QPoint at, const QWidget& target) {
            return elsewhere ? target.mapToGlobal(target.rect().center()) : at;
        };
        const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
        if (!victory) {
            const QPoint at = game_->start().mapToGlobal(centre_of(game_->start(), "Command1"));
            click_stamped(game_->start(), at, first);
            LevelWindow& level = game_->level(1);
            expect_one_window(level);
            const QPoint second_at = second_point(at, *level.findChild<QWidget*>("Command1"));
            QVERIFY(!elsewhere || (second_at - at).manhattanLength() > 2 * distance);
            QCOMPARE(level.childAt(level.mapFromGlobal(second_at))->objectName(), QStringLiteral("Command1"));
            shake(level, at);
            click_stamped(level, second_at, second);
            QCOMPARE(level.level().state().phase == Phase::running, is_a_click);
            return;
        }
        LevelWindow& level = game_->level(3);
        show_only(*game_, level);
        click_widget(level, "Command1");
        // Found last: a difference whose centre the victory screen will cover.
        const QRect victory_area = game_->game_end().geometry();
        const int count = level.level().record().difference_count();
        int last = 0;
        for (int k = 1; k <= count; ++k) {
            if (victory_area.contains(level.mapToGlobal(hot_spot_centre(level, k, 0))))
                last = k;
        }
        QVERIFY(last != 0);
        for (int k = 1; k <= count; ++k) {
            if (k != last)
                click(level, hot_spot_centre(level, k, 0));
        }
        const QPoint at = level.mapToGlobal(hot_spot_centre(level, last, 0));
        click_stamped(level, at, first);
        expect_one_window(game_->game_end());
        shake(game_->game_end(), at);
        const QPoint second_at = second_point(at, game_->game_end());
        QVERIFY(!elsewhere || (second_at - at).manhattanLength() > 2 * distance);
        click_stamped(game_->game_end(), second_at, second);
        QCOMPARE(ended.count(), is_a_click ? 1 : 0);
        QCOMPARE(game_->game_end().isVisible(), !is_a_click);
    }

    void keys_press_the_focused_button_and_leave_the_end_screens_data()
    {
        QTest::addColumn<WindowOf>("window");  // shown on its own
        QTest::addColumn<bool>("cleared");     // the level played to its end first
        QTest::addColumn<QString>("focus");    // empty: where the window puts it
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("auto_repeat");
        QTest::addColumn<WindowOf>("shown_after");  // empty: none, the program has ended
        QTest::addColumn<bool>("countdown_runs");   // level 1's
        const WindowOf title = [](Game& g) -> QWidget& { return g.start(); };
        const WindowOf level = [](Game& g) -> QWidget& { return g.level(1); };
        const WindowOf level_2 = [](Game& g) -> QWidget& { return g.level(2); };
        const WindowOf game_over = [](Game& g) -> QWidget& { return g.game_over(); };
        const WindowOf game_end = [](Game& g) -> QWidget& { return g.game_end(); };
        const WindowOf ended;
        const int enter = Qt::Key_Enter;
        const int ret = Qt::Key_Return;
        const int space = Qt::Key_Space;
        const int escape = Qt::Key_Escape;
        QTest::newRow("title, Return") << title << false << "Command1" << ret << false << level << false;
        QTest::newRow("title, keypad Enter")
            << title << false << "Command1" << enter << false << level << false;
        QTest::newRow("title, Space") << title << false << "Command1" << space << false << level << false;
        QTest::newRow("start button, Return")
            << level << false << "Command1" << ret << false << level << true;
        QTest::newRow("start button, keypad Enter")
            << level << false << "Command1" << enter << false << level << true;
        QTest::newRow("next level, Return")
            << level << true << "next_game_cmd" << ret << false << level_2 << false;
        QTest::newRow("Exit Game, Return") << level << false << "exit_cmd" << ret << false << ended << false;
        QTest::newRow("game over, Return") << game_over << false << "" << ret << false << title << false;
        QTest::newRow("game over, Space") << game_over << false << "" << space << false << title << false;
        QTest::newRow("game over, held Return")
            << game_over << false << "" << ret << true << game_over << false;
        QTest::newRow("game over, Escape")
            << game_over << false << "" << escape << false << game_over << false;
        QTest::newRow("victory, Return") << game_end << false << "" << ret << false << ended << false;
        QTest::newRow("victory, Space") << game_end << false << "" << space << false << ended << false;
    }

    // Catches a button that Return or Enter leaves unpressed, an end screen that cannot be
    // left from the keyboard, or a held key that runs on through the next window.
    void keys_press_the_focused_button_and_leave_the_end_screens()
    {
        QFETCH(WindowOf, window);
        QFETCH(bool, cleared);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, auto_repeat);
        QFETCH(WindowOf, shown_after);
        QFETCH(bool, countdown_runs);
        QSignalSpy ended(game_.get(), &Game::program_ended);
        QWidget& shown = window(*game_);
        show_only(*game_, shown);
        if (cleared)
            play_level(1);
        if (!focus.isEmpty())
            child(shown, focus).setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        if (auto_repeat) {
            QTest::simulateEvent(&shown, true, key, {}, QString(), true);
            QTest::simulateEvent(&shown, false, key, {}, QString(), true);
        } else {
            QTest::keyClick(shown.windowHandle(), static_cast<Qt::Key>(key));
        }
        QCOMPARE(ended.count(), shown_after ? 0 : 1);
        if (shown_after)
            expect_one_window(shown_after(*game_));
        else
            QCOMPARE(visible_window_count(*game_), 0);
        const LevelWindow* level_1 = game_->created_windows().levels[0];
        QCOMPARE(level_1 != nullptr && level_1->level().state().phase == Phase::running, countdown_runs);
    }

    // Catches a held Return running on through the title screen into level 1: an X server
    // repeats a held key as a release and a press with one timestamp, not always marked as a
    // repeat by the toolkit.
    void held_return_repeated_as_release_and_press_stops_at_the_title()
    {
        show_only(*game_, game_->game_over());
        auto key = [](QWidget* to, QEvent::Type type, quint64 timestamp) {
            QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier);
            event.setTimestamp(timestamp);
            QApplication::sendEvent(to, &event);
        };
        key(&game_->game_over(), QEvent::KeyPress, 1000);
        expect_one_window(game_->start());
        QWidget* button = game_->start().findChild<QWidget*>("Command1");
        QCOMPARE(game_->start().focusWidget(), button);
        key(button, QEvent::KeyRelease, 1033);
        key(button, QEvent::KeyPress, 1033);
        expect_one_window(game_->start());
        key(button, QEvent::KeyRelease, 1500);
        key(button, QEvent::KeyPress, 1800);  // a new press
        expect_one_window(game_->level(1));
    }

    void closing_any_window_ends_the_program_data()
    {
        QTest::addColumn<WindowOf>("window");
        QTest::newRow("Start") << WindowOf([](Game& g) -> QWidget& { return g.start(); });
        for (int n : {1, 2, 3})
            QTest::addRow("game_%d", n) << WindowOf([n](Game& g) -> QWidget& { return g.level(n); });
        QTest::newRow("game_over") << WindowOf([](Game& g) -> QWidget& { return g.game_over(); });
        QTest::newRow("game_end") << WindowOf([](Game& g) -> QWidget& { return g.game_end(); });
    }

    // Catches a window whose frame close leaves the process running with nothing on screen.
    void closing_any_window_ends_the_program()
    {
        QFETCH(WindowOf, window);
        QSignalSpy ended(game_.get(), &Game::program_ended);
        QWidget& w = window(*game_);
        w.show();
        QVERIFY(!w.close());
        QCOMPARE(ended.count(), 1);
        QCOMPARE(visible_window_count(*game_), 0);
    }
};

QTEST_MAIN(GameFlowTest)
#include "game_flow_test.moc"
