#include "game_driver.h"
#include "level_window.h"
#include "twips.h"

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

    QString time_shown() const { return window_->findChild<QLabel*>("game_time_sec")->text(); }

private Q_SLOTS:
    void init() { dialogs_ = ScriptedDialogs(); }
    void cleanup() { window_.reset(); }

    // Catches a layout number typed wrong: the window and every widget where the design puts it.
    void layout_follows_the_design_numbers()
    {
        open(3);
        QCOMPARE(window_->size(), QSize(1055, 569));
        QCOMPARE(window_->windowTitle(), QStringLiteral("我是第三關"));
        const struct {
            const char* name;
            QRect rect;
        } widgets[] = {
            {"Command1", twips_rect(480, 480, 15105, 6705)}, {"set_game_time", twips_rect(480, 120, 1335, 255)},
            {"exit_cmd", twips_rect(13920, 8040, 1695, 375)}, {"Picture1", twips_rect(480, 480, 7455, 6735)},
            {"Picture2", twips_rect(8160, 480, 7455, 6735)}, {"game_msg", twips_rect(480, 7920, 7335, 375)},
            {"game_time_sec", twips_rect(2640, 7440, 1455, 375)}, {"time_text", twips_rect(480, 7440, 2175, 375)},
        };
        for (const auto& w : widgets)
            QCOMPARE(window_->findChild<QWidget*>(w.name)->geometry(), w.rect);
        QVERIFY(window_->findChild<QWidget*>("next_game_cmd") == nullptr);
        QCOMPARE(window_->findChildren<QWidget*>(QRegularExpression("^Label\\d+_[01]$")).size(), 20);
        QCOMPARE(window_->findChildren<QWidget*>(QRegularExpression("^Shape\\d+_[01]$")).size(), 20);
        QCOMPARE(window_->findChild<QWidget*>("Label4_1")->geometry(), twips_rect(720, 120, 495, 375));
        QCOMPARE(time_shown(), QStringLiteral("300"));
        QCOMPARE(window_->findChild<QLabel*>("game_time_sec")->palette().color(QPalette::WindowText),
                 QColor(Qt::black));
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
            click(*window_, on_picture(1, 7400, 3000));
            click(*window_, on_picture(0, 3000, 6700));
            QCOMPARE(time_shown(), QStringLiteral("300"));
            QVERIFY(!window_->timer1().isActive());
        }
    }

    // Catches a hot-spot test that uses the other picture's rectangle on level 3.
    void level_three_shifted_differences_are_missed_on_the_wrong_side()
    {
        open(3);
        click_widget(*window_, "Command1");
        click(*window_, on_picture(0, 5000, 5000));
        QCOMPARE(time_shown(), QStringLiteral("295"));
        click(*window_, on_picture(1, 4500, 5000));
        QCOMPARE(time_shown(), QStringLiteral("290"));
        QCOMPARE(window_->level().diffs_left(), 10);
        click(*window_, on_picture(1, 5000, 5000));
        QCOMPARE(window_->level().diffs_left(), 9);
        QVERIFY(window_->findChild<QWidget*>("Shape2_0")->isVisible());
        // The found difference's place is now a miss: its hot-spots are gone, markers take no click.
        click(*window_, on_picture(0, 4600, 4900));
        QCOMPARE(time_shown(), QStringLiteral("285"));
        QCOMPARE(window_->level().diffs_left(), 9);
    }

    // Catches a password prompt opened from a widget, or missing on the window's background.
    void double_click_reaches_only_the_background_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("asks");
        QTest::newRow("left margin") << twips(100, 3000) << false << true;
        QTest::newRow("under the buttons") << twips(9000, 8400) << false << true;
        QTest::newRow("hidden set_game_time") << twips(600, 200) << false << true;
        QTest::newRow("disabled next_game_cmd") << twips(12000, 7500) << false << true;
        QTest::newRow("gap between pictures") << twips(8040, 3000) << true << true;
        QTest::newRow("start button") << twips(8040, 3000) << false << false;
        QTest::newRow("left picture") << on_picture(0, 3000, 3000) << true << false;
        QTest::newRow("right picture") << on_picture(1, 3000, 3000) << true << false;
        QTest::newRow("game_msg") << twips(1000, 8100) << false << false;
        QTest::newRow("game_time_sec") << twips(3000, 7600) << false << false;
        QTest::newRow("time_text") << twips(1000, 7600) << false << false;
        QTest::newRow("exit_cmd") << QPoint(-1, -1) << false << false;
    }

    void double_click_reaches_only_the_background()
    {
        QFETCH(QPoint, pos);
        QFETCH(bool, started);
        QFETCH(bool, asks);
        open(1);
        if (started)
            click_widget(*window_, "Command1");
        if (pos == QPoint(-1, -1)) {
            // exit_cmd would end the program; its double-click is checked where it lands.
            auto* exit_cmd = window_->findChild<QPushButton*>("exit_cmd");
            QCOMPARE(window_->childAt(exit_cmd->geometry().center()), exit_cmd);
            return;
        }
        dialogs_.answers = {"7095"};
        double_click(*window_, pos);
        const bool asked = !dialogs_.asked.empty();
        QCOMPARE(asked, asks);
        if (asked) {
            QCOMPARE(dialogs_.asked[0].text, QStringLiteral("請輸入測試選項密碼"));
            QVERIFY(window_->findChild<QWidget*>("set_game_time")->isVisible());
        }
    }

    // Catches a wrong password that leaves the test button shown, or a time entry that
    // fails to reset a running level.
    void test_options_on_a_running_level()
    {
        open(2);
        click_widget(*window_, "Command1");
        click(*window_, hot_spot_centre(*window_, 1, 0));
        dialogs_.answers = {"7095", "7094", "7095", "12.5"};
        double_click(*window_, twips(100, 3000));
        QVERIFY(window_->findChild<QWidget*>("set_game_time")->isVisible());
        double_click(*window_, twips(100, 3000));
        QVERIFY(!window_->findChild<QWidget*>("set_game_time")->isVisible());
        QVERIFY(window_->timer1().isActive());
        double_click(*window_, twips(100, 3000));
        click_widget(*window_, "set_game_time");
        QCOMPARE(dialogs_.asked.back().text, QStringLiteral("請輸入設定遊戲時間(秒)："));
        QCOMPARE(time_shown(), QStringLiteral("12.5"));
        QVERIFY(!window_->timer1().isActive());
        QVERIFY(window_->findChild<QWidget*>("Command1")->isVisible());
        QVERIFY(!window_->findChild<QWidget*>("Shape1_0")->isVisible());
        QVERIFY(window_->findChild<QWidget*>("Label1_1")->isVisible());
    }

    // Catches a blink that does not reach the widget's colour or the timer's interval.
    void blink_shows_on_the_display()
    {
        open(1);
        dialogs_.answers = {"7095", "15"};
        double_click(*window_, twips(100, 3000));
        click_widget(*window_, "set_game_time");
        tick(window_->timer2());
        QCOMPARE(window_->findChild<QLabel*>("game_time_sec")->palette().color(QPalette::WindowText),
                 QColor(Qt::red));
        QCOMPARE(window_->timer2().interval(), 150);
        tick(window_->timer2());
        QCOMPARE(window_->findChild<QLabel*>("game_time_sec")->palette().color(QPalette::WindowText),
                 QColor(Qt::black));
    }
};

QTEST_MAIN(LevelWindowTest)
#include "level_window_test.moc"
