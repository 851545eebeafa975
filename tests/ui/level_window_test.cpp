#include "driver/caption_pixels.h"
#include "driver/game_driver.h"
#include "driver/manual_clock.h"
#include "driver/new_red.h"
#include "driver/scripted_dialogs.h"
#include "driver/window_parts.h"
#include "ui/level_window.h"
#include "ui/picture_box.h"
#include "ui/picture_zoom.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace driver;

// One level window on its own: the layout, what clicks and double-clicks reach, and misses.
class LevelWindowTest : public QObject {
    Q_OBJECT

private:
    ManualClock clock_;
    ScriptedDialogs dialogs_;
    std::unique_ptr<LevelWindow> window_;

    void open(int number)
    {
        window_ = std::make_unique<LevelWindow>(number, dialogs_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    QWidget* widget(const QString& name) const { return window_->findChild<QWidget*>(name); }
    QRect geometry(const char* name) const { return widget(name)->geometry(); }
    QColor time_colour() const
    {
        return window_->findChild<QLabel*>("game_time_sec")->palette().color(QPalette::WindowText);
    }

    // The name of the widget with the keyboard focus. Without a keyboard a Wayland compositor
    // activates no window (the headless test run has none), so the application has no focus
    // widget there and the window's own, which Tab moves all the same, stands in for it.
    // Elsewhere the window is active once shown and the application's focus widget is the one.
    QString focused() const
    {
        const QWidget* focus = QGuiApplication::platformName().startsWith("wayland")
            ? window_->focusWidget()
            : QApplication::focusWidget();
        return focus != nullptr ? focus->objectName() : QStringLiteral("(no focus widget)");
    }

    // Where the two picture boxes and the gap between them lie, as one rectangle.
    QRect pictures_and_gap() const { return geometry("Picture1").united(geometry("Picture2")); }

private Q_SLOTS:
    void init() { dialogs_ = ScriptedDialogs(); }
    void cleanup() { window_.reset(); }

    void layout_keeps_the_design_relations_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<Arrangement>("arrangement");
        QTest::addColumn<QSize>("size");
        for (int level : {1, 2, 3}) {
            QTest::addRow("level %d", level) << level << Arrangement::side_by_side << QSize(1055, 569);
            QTest::addRow("level %d upright", level) << level << Arrangement::upright << QSize(513, 1034);
        }
    }

    // Catches a layout number typed wrong, in either arrangement: widgets overlapping where they
    // must not, the start button not covering the pictures as it should, a widget outside the
    // window; upright, pictures not one above the other across the window's width.
    void layout_keeps_the_design_relations()
    {
        QFETCH(int, level);
        QFETCH(Arrangement, arrangement);
        QFETCH(QSize, size);
        open(level);
        window_->arrange(arrangement);
        QCOMPARE(window_->size(), size);
        if (arrangement == Arrangement::upright) {
            QCOMPARE(geometry("Picture2").left(), geometry("Picture1").left());
            QCOMPARE(geometry("Picture2").top() - geometry("Picture1").bottom() - 1, 15);  // the designed gap
            QCOMPARE(window_->width() - geometry("Picture1").width(), 2 * 8);
        }
        const bool last = level == 3;
        QCOMPARE(widget("next_game_cmd") != nullptr, !last);
        // The start button covers both boxes and the gap between them; on the last level it
        // leaves a 2 px strip along the right and the bottom edge.
        QCOMPARE(geometry("Command1"), pictures_and_gap().adjusted(0, 0, last ? -2 : 0, last ? -2 : 0));
        // game_time_sec lies over the right-most pixel of time_text; nothing else overlaps.
        QCOMPARE(geometry("time_text").intersected(geometry("game_time_sec")).width(), 1);
        QList<QWidget*> top;
        for (QWidget* w : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(window_->rect().contains(w->geometry()), qPrintable(w->objectName()));
            top.append(w);
        }
        for (int i = 0; i < top.size(); ++i) {
            for (int j = i + 1; j < top.size(); ++j) {
                const QStringList pair{top[i]->objectName(), top[j]->objectName()};
                const bool allowed = pair.contains("Command1")
                    ? pair.contains("Picture1") || pair.contains("Picture2")
                    : pair.contains("time_text") && pair.contains("game_time_sec");
                QVERIFY2(allowed || !top[i]->geometry().intersects(top[j]->geometry()),
                         qPrintable(pair.join(" overlaps ")));
            }
        }
        // The picture fits the box's inner area.
        const QRect inner =
            geometry("Picture1")
                .adjusted(PictureBox::border, PictureBox::border, -PictureBox::border, -PictureBox::border);
        QVERIFY(inner.width() >= picture_width_px && inner.height() >= picture_height_px);
        const int count = window_->level().record().difference_count();
        QCOMPARE(window_->findChildren<QWidget*>(QRegularExpression("^Label\\d+_[01]$")).size(), 2 * count);
        QCOMPARE(window_->findChildren<QWidget*>(QRegularExpression("^Shape\\d+_[01]$")).size(), 2 * count);
        QCOMPARE(window_->windowTitle(), QString::fromUtf8(window_->level().record().caption.data()));
    }

    void focus_order_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("cleared");      // every difference found
        QTest::addColumn<bool>("test_option");  // the password given
        QTest::addColumn<QStringList>("order");
        const QStringList waiting{"Picture1", "Picture2", "exit_cmd", "Command1"};
        const QStringList cleared{"Picture1", "Picture2", "exit_cmd", "next_game_cmd"};
        QTest::newRow("level 1") << 1 << false << false << waiting;
        QTest::newRow("level 2") << 2 << false << false << waiting;
        QTest::newRow("level 3") << 3 << false << false << waiting;
        QTest::newRow("level 1 cleared") << 1 << true << false << cleared;
        QTest::newRow("level 2 cleared") << 2 << true << false << cleared;
        QTest::newRow("level 1, test option")
            << 1 << false << true
            << QStringList{"Picture1", "Picture2", "exit_cmd", "set_game_time", "Command1"};
    }

    // Catches a turn that loses anything of a running level: its finds, its time, its phase, or
    // clicks landing where the widgets were before they moved.
    void a_new_arrangement_keeps_the_level_as_it_was()
    {
        open(1);
        click_widget(*window_, "Command1");
        click(*window_, hot_spot_centre(*window_, 1, 0));
        click(*window_, on_picture(*window_, 1, 60, 6400));  // a miss
        window_->timer1().setInterval(60000);  // no tick of its own during the test
        const LevelState before = window_->level().state();
        for (Arrangement arrangement : {Arrangement::upright, Arrangement::side_by_side, Arrangement::upright}) {
            window_->arrange(arrangement);
            QCOMPARE(window_->level().state().time_left, before.time_left);
            QCOMPARE(window_->level().state().diffs_left, before.diffs_left);
            QVERIFY(window_->timer1().isActive());
            QVERIFY(!widget("Command1")->isVisible());
            QVERIFY(widget(marker_name(1, 0))->isVisible() && widget(marker_name(1, 1))->isVisible());
        }
        click(*window_, hot_spot_centre(*window_, 2, 1));
        click(*window_, on_picture(*window_, 0, 60, 6400));
        QCOMPARE(window_->level().state().diffs_left, 1);
        QCOMPARE(time_shown(*window_), QStringLiteral("90"));
        click(*window_, hot_spot_centre(*window_, 3, 0));
        QVERIFY(widget("next_game_cmd")->isEnabled());
        click_widget(*window_, "next_game_cmd");  // where the upright window has it
        QCOMPARE(window_->level().state().phase, Phase::cleared);
    }

    // Catches a zoomed picture whose hot-spots or rings stay where the whole picture had them, a
    // zoom of one picture only, a zoom or a pan past the picture's edges, or a level shown again
    // still zoomed.
    void a_zoomed_picture_takes_clicks_where_it_shows_them()
    {
        open(1);
        click_widget(*window_, "Command1");
        PictureZoom& zoom = window_->picture_zoom();
        const QRect spot = widget(hot_spot_name(1, 0))->geometry();
        zoom.zoom_about(QPointF(spot.center()), 3);
        QCOMPARE(zoom.factor(), 3.0);
        for (int side : {0, 1})
            QCOMPARE(widget(hot_spot_name(1, side))->size(), spot.size() * 3);
        // Where the hot-spot of difference 2 lies on the whole picture the zoom shows another
        // part of the scene: a miss.
        click(*window_, widget("Picture1")->mapTo(window_.get(), twips_point(1300, 400)));
        QCOMPARE(time_shown(*window_), QStringLiteral("95"));
        click(*window_, hot_spot_centre(*window_, 1, 1));
        QCOMPARE(window_->level().state().diffs_left, 2);
        for (int side : {0, 1}) {
            QVERIFY(widget(marker_name(1, side))->isVisible());
            QCOMPARE(widget(marker_name(1, side))->size(),
                     twips_rect(window_->level().record().difference(1).marker[side]).size() * 3);
        }
        // Never past the picture's edges, nor beyond the largest factor or below the whole.
        zoom.reset();
        zoom.zoom_about(QPointF(0, 0), 100);
        QCOMPARE(zoom.factor(), zoom.largest_factor());
        QCOMPARE(zoom.offset(), QPointF(0, 0));
        zoom.show(2, QPointF(-5000, 50));
        QCOMPARE(zoom.offset(), QPointF(-493, 0));
        zoom.zoom_about(QPointF(200, 200), 0.1);
        QCOMPARE(zoom.factor(), 1.0);
        QCOMPARE(zoom.offset(), QPointF(0, 0));
        zoom.zoom_about(QPointF(200, 200), 2);
        window_->rest_victor();
        QVERIFY(!zoom.zoomed());
        QCOMPARE(widget(hot_spot_name(1, 0))->geometry(), spot);
    }

    // Catches a focus order that differs from the level's: hidden and disabled widgets are
    // passed over, and on level 1 the next-level button comes before the start button.
    void focus_order()
    {
        QFETCH(int, level);
        QFETCH(bool, cleared);
        QFETCH(bool, test_option);
        QFETCH(QStringList, order);
        open(level);
        if (test_option) {
            dialogs_.answers = {right_password()};
            double_click(*window_, twips_point(100, 3000));
        }
        if (cleared) {
            click_widget(*window_, "Command1");
            for (int k = 1; k <= window_->level().record().difference_count(); ++k)
                click(*window_, hot_spot_centre(*window_, k, 0));
        }
        widget("Picture1")->setFocus();
        QStringList seen{focused()};
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(window_.get(), Qt::Key_Tab);
            seen << focused();
        }
        QCOMPARE(seen, order);
    }

    // Catches a focus chain that differs between level 1 and 2 the wrong way round: with both
    // buttons enabled, level 1 goes next_game_cmd then Command1, level 2 the other way.
    void focus_order_of_the_two_level_buttons_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("first");
        QTest::newRow("level 1") << 1 << "next_game_cmd";
        QTest::newRow("level 2") << 2 << "Command1";
    }

    void focus_order_of_the_two_level_buttons()
    {
        QFETCH(int, level);
        QFETCH(QString, first);
        open(level);
        // Enabled for the check only; the game never shows both at once.
        widget("next_game_cmd")->setEnabled(true);
        widget("exit_cmd")->setFocus();
        QTest::keyClick(window_.get(), Qt::Key_Tab);
        QCOMPARE(focused(), first);
    }

    // Catches a caption cut off by its small button, or drawn over its frame, in the font the
    // button draws with: no pixel of the caption lies on the frame.
    void set_game_time_caption_fits_its_button()
    {
        open(1);
        auto* button = window_->findChild<QPushButton*>("set_game_time");
        QCOMPARE(button->size(), QSize(89, 17));
        dialogs_.answers = {right_password()};
        double_click(*window_, twips_point(100, 3000));
        QVERIFY(button->isVisible());
        const QString fault = caption_outside_frame(*button);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(button->font().pointSizeF() >= 6);
    }

    // Catches the last level's seconds display starting in the label colour, or the blink timer
    // not running from the window's creation.
    void last_level_starts_black_with_the_blink_running()
    {
        open(3);
        QCOMPARE(time_shown(*window_), QStringLiteral("300"));
        QCOMPARE(time_colour(), QColor(Qt::black));
        QCOMPARE(window_->timer2().interval(), 500);
        QVERIFY(window_->timer2().isActive());
        QVERIFY(!window_->timer1().isActive());
    }

    // Catches clicks that reach the pictures through the start button before the level starts.
    void nothing_reaches_the_pictures_before_the_start_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("level 1") << 1;
        QTest::newRow("level 3") << 3;
    }

    void nothing_reaches_the_pictures_before_the_start()
    {
        QFETCH(int, level);
        open(level);
        const int count = window_->level().record().difference_count();
        for (int k = 1; k <= count; ++k) {
            for (int side : {0, 1}) {
                QCOMPARE(window_->childAt(hot_spot_centre(*window_, k, side))->objectName(),
                         QStringLiteral("Command1"));
            }
        }
        if (level == 3) {
            // The strips the narrower start button leaves open take clicks, which cost nothing.
            click(*window_, geometry("Picture2").topRight() + QPoint(-1, 100));
            click(*window_, geometry("Picture1").bottomLeft() + QPoint(100, -1));
            QCOMPARE(time_shown(*window_), QStringLiteral("300"));
            QVERIFY(!window_->timer1().isActive());
        }
    }

    // Catches a hot-spot test that uses the other picture's rectangle on level 3.
    void level_three_shifted_differences_are_missed_on_the_wrong_side()
    {
        open(3);
        click_widget(*window_, "Command1");
        click(*window_, on_picture(*window_, 0, 5000, 5000));
        QCOMPARE(time_shown(*window_), QStringLiteral("295"));
        click(*window_, on_picture(*window_, 1, 4500, 5000));
        QCOMPARE(time_shown(*window_), QStringLiteral("290"));
        QCOMPARE(window_->level().state().diffs_left, 10);
        click(*window_, on_picture(*window_, 1, 5000, 5000));
        QCOMPARE(window_->level().state().diffs_left, 9);
        QVERIFY(widget(marker_name(2, 0))->isVisible());
        // The found difference's place is now a miss: its hot-spots are gone, markers take no click.
        click(*window_, on_picture(*window_, 0, 4600, 4900));
        QCOMPARE(time_shown(*window_), QStringLiteral("285"));
        QCOMPARE(window_->level().state().diffs_left, 9);
    }

    void marker_is_the_largest_centred_circle_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("k");
        QTest::addColumn<QRect>("circle");  // pixels on the picture
        // Level 1 difference 2: a 1455 x 375 twip rectangle, a circle of 375 twips centred.
        QTest::newRow("wide rectangle") << 1 << 2 << QRect(QPoint(76, 16), QPoint(100, 40));
        // Level 3 difference 1: its rectangle begins left of the picture; the circle just
        // touches the picture's left edge.
        QTest::newRow("rectangle beyond the edge") << 3 << 1 << QRect(QPoint(0, 112), QPoint(24, 136));
    }

    // Catches a marker drawn as an ellipse, off-centre, or cut off where its rectangle is not
    // square: the red ring lies on the circle's bounds and nowhere else in the rectangle.
    void marker_is_the_largest_centred_circle()
    {
        QFETCH(int, level);
        QFETCH(int, k);
        QFETCH(QRect, circle);
        open(level);
        click_widget(*window_, "Command1");
        const QImage before = widget("Picture1")->grab().toImage();
        click(*window_, hot_spot_centre(*window_, k, 0));
        const QImage after = widget("Picture1")->grab().toImage();
        // Red where the hit changed the picture, so that red in the picture itself never counts.
        auto red = [&](QPoint on_picture) {
            return new_red_at(before, after, on_picture + QPoint(PictureBox::border, PictureBox::border));
        };
        const QPoint centre = circle.center();
        QVERIFY(red({circle.left(), centre.y()}));
        QVERIFY(red({circle.right(), centre.y()}));
        QVERIFY(red({centre.x(), circle.top()}));
        QVERIFY(red({centre.x(), circle.bottom()}));
        const QRect marker = twips_rect(window_->level().record().difference(k).marker[0]);
        for (int x = std::max(0, marker.left()); x < circle.left() - 1; ++x)
            QVERIFY2(!red({x, centre.y()}), qPrintable(QString::number(x)));
        for (int x = circle.right() + 2; x <= marker.right(); ++x)
            QVERIFY2(!red({x, centre.y()}), qPrintable(QString::number(x)));
    }

    // Catches a password prompt opened from a widget, or missing on the window's background.
    void double_click_reaches_only_the_background_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("asks");
        QTest::newRow("left margin") << twips_point(100, 3000) << false << true;
        QTest::newRow("under the buttons") << twips_point(9000, 8400) << false << true;
        QTest::newRow("hidden set_game_time") << twips_point(600, 200) << false << true;
        QTest::newRow("disabled next_game_cmd") << twips_point(12000, 7500) << false << true;
        QTest::newRow("gap between pictures") << twips_point(8040, 3000) << true << true;
        QTest::newRow("start button") << twips_point(8040, 3000) << false << false;
        QTest::newRow("left picture") << twips_point(3000, 3000) << true << false;
        QTest::newRow("right picture") << twips_point(11000, 3000) << true << false;
        QTest::newRow("game_msg") << twips_point(1000, 8100) << false << false;
        QTest::newRow("game_time_sec") << twips_point(3000, 7600) << false << false;
        QTest::newRow("time_text") << twips_point(1000, 7600) << false << false;
        QTest::newRow("exit_cmd") << twips_point(14700, 8200) << false << false;
    }

    void double_click_reaches_only_the_background()
    {
        QFETCH(QPoint, pos);
        QFETCH(bool, started);
        QFETCH(bool, asks);
        open(1);
        if (started)
            click_widget(*window_, "Command1");
        dialogs_.answers = {right_password()};
        double_click(*window_, pos);
        const bool asked = !dialogs_.asked.empty();
        QCOMPARE(asked, asks);
        if (asked) {
            QCOMPARE(dialogs_.asked[0].text, QStringLiteral("請輸入測試選項密碼"));
            QVERIFY(widget("set_game_time")->isVisible());
        }
    }

    // Catches a wrong password that leaves the test button shown, or a time entry that
    // fails to reset a running level.
    void test_options_on_a_running_level()
    {
        open(2);
        click_widget(*window_, "Command1");
        click(*window_, hot_spot_centre(*window_, 1, 0));
        dialogs_.answers = {right_password(), right_password() + "1", right_password(), "12.5"};
        double_click(*window_, twips_point(100, 3000));
        QVERIFY(widget("set_game_time")->isVisible());
        double_click(*window_, twips_point(100, 3000));
        QVERIFY(!widget("set_game_time")->isVisible());
        QVERIFY(window_->timer1().isActive());
        double_click(*window_, twips_point(100, 3000));
        click_widget(*window_, "set_game_time");
        QCOMPARE(dialogs_.asked.back().text, QStringLiteral("請輸入設定遊戲時間(秒)："));
        QCOMPARE(time_shown(*window_), QStringLiteral("12.5"));
        QVERIFY(!window_->timer1().isActive());
        QVERIFY(widget("Command1")->isVisible());
        QVERIFY(!widget(marker_name(1, 0))->isVisible());
        QVERIFY(widget(hot_spot_name(1, 1))->isVisible());
    }

    // Catches a blink that does not reach the widget's colour or the timer's interval.
    void blink_shows_on_the_display()
    {
        open(1);
        dialogs_.answers = {right_password(), "15"};
        double_click(*window_, twips_point(100, 3000));
        click_widget(*window_, "set_game_time");
        tick(window_->timer2());
        QCOMPARE(time_colour(), QColor(Qt::red));
        QCOMPARE(window_->timer2().interval(), 150);
        tick(window_->timer2());
        QCOMPARE(time_colour(), QColor(Qt::black));
    }

    // Catches held time that ticks on, that comes back with a whole new second (a player
    // switching tabs would slow the countdown), or that forgets to go on at all.
    void held_time_stands_still_and_goes_on_from_where_it_stopped()
    {
        open(1);
        click_widget(*window_, "Command1");
        const QString shown = time_shown(*window_);
        window_->hold_time(true);
        QVERIFY(!window_->timer1().isActive());
        QVERIFY(!window_->timer2().isActive());
        click(*window_, hot_spot_centre(*window_, 1, 0));  // a find while held starts nothing
        QVERIFY(!window_->timer1().isActive());
        window_->hold_time(false);
        QVERIFY(window_->timer1().isActive());
        QVERIFY(window_->timer2().isActive());
        QVERIFY(window_->timer1().interval() <= 1000);
        QCOMPARE(time_shown(*window_), shown);
        tick(window_->timer1());
        QCOMPARE(window_->timer1().interval(), 1000);
        QCOMPARE(time_shown(*window_), QString::number(shown.toInt() - 1));

        // A level not started yet: only the blink was running, and only it goes on.
        open(2);
        window_->hold_time(true);
        window_->hold_time(false);
        QVERIFY(!window_->timer1().isActive());
        QVERIFY(window_->timer2().isActive());
    }
};

QTEST_MAIN(LevelWindowTest)
#include "level_window_test.moc"
