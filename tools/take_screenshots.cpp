// Takes the README's screenshots from the real windows: plays a scripted game through Game,
// clicking at window coordinates as a player would, and grabs each window into a PNG.
//
//   take_screenshots [folder]     (default docs/screenshots)
//
// At a scale other than 1 (QT_SCALE_FACTOR=2) it takes only the level in play, at the device
// resolution, as "2-level-in-play-at-scale-2.png".
//
// The clock is scripted: the windows' own timers never fire (an application event filter
// swallows their timer events) and every tick is sent by hand, so each run gives the same
// pictures however fast the machine is.

#include "app/application_setup.h"
#include "app/game.h"
#include "driver/game_driver.h"
#include "driver/manual_clock.h"
#include "driver/offscreen_by_default.h"
#include "driver/scripted_dialogs.h"
#include "ui/level_window.h"
#include "ui/picture_window.h"
#include "ui/start_window.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

void expect(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error(what);
}

// A click on the centre of difference k's hot-spot on one picture (0 left, 1 right).
void find_difference(LevelWindow& window, int k, int side)
{
    driver::click(window, driver::hot_spot_centre(window, k, side));
    expect(
        window.level().state().difference(k) == DifferenceState::found,
        qPrintable(QStringLiteral("a click on %1 difference %2 missed it").arg(window.objectName()).arg(k)));
}

// Plays `seconds` of scripted time on a level: each timer ticks when it would have at its
// current interval (the blink speeds up below 20 seconds). Stops early once the level has
// been left, as after a time-out.
void play_for(LevelWindow& window, int seconds)
{
    const int end_ms = seconds * 1000;
    int countdown_due = window.timer1().interval();
    int blink_due = window.timer2().interval();
    while (window.isVisible() && std::min(countdown_due, blink_due) <= end_ms) {
        if (blink_due < countdown_due) {
            tick(window.timer2());
            blink_due += window.timer2().interval();
        } else {
            tick(window.timer1());
            countdown_due += window.timer1().interval();
        }
    }
}

void save(QWidget& window, const QDir& folder, const char* file)
{
    QString name = QString::fromUtf8(file);
    const qreal ratio = window.devicePixelRatio();
    if (ratio != 1) {
        if (name != QLatin1String("2-level-in-play.png"))
            return;
        name.replace(QLatin1String(".png"), QStringLiteral("-at-scale-%1.png").arg(ratio));
    }
    const QString path = folder.filePath(name);
    expect(window.grab().toImage().save(path, "PNG"), qPrintable("cannot write " + path));
    std::printf("%s\n", qPrintable(path));
}

void take_screenshots(const QDir& folder)
{
    ScriptedDialogs dialogs;  // no answers: the script never uses the test option
    Game game(dialogs);
    game.open();

    StartWindow& start = game.start();
    save(start, folder, "1-start.png");

    // Level 1: one difference found, then the clock runs out. The time-out box opens over
    // the level with the missed differences circled in green.
    driver::click_widget(start, "Command1");
    LevelWindow& level1 = game.level(1);
    expect(level1.isVisible(), "Start did not lead to level 1");
    driver::click_widget(level1, "Command1");
    find_difference(level1, 2, 0);
    bool timed_out_grabbed = false;
    dialogs.while_open = [&](QWidget* parent) {
        expect(parent == &level1, "a message over another window");
        save(level1, folder, "3-time-out.png");
        timed_out_grabbed = true;
    };
    play_for(level1, 101);  // 100 seconds down to 0, then the tick that finds none left
    expect(timed_out_grabbed, "level 1 did not time out");
    dialogs.while_open = nullptr;

    PictureWindow& game_over = game.game_over();
    expect(game_over.isVisible(), "the time-out did not lead to game over");
    save(game_over, folder, "4-game-over.png");

    // Back to the title and through all three levels; level 2 is grabbed in play.
    driver::click_widget(game_over, "Label1");
    expect(start.isVisible(), "game over did not lead back to Start");
    driver::click_widget(start, "Command1");
    driver::click_widget(level1, "Command1");
    for (int k = 1; k <= 3; ++k)
        find_difference(level1, k, k % 2);
    driver::click_widget(level1, "next_game_cmd");

    LevelWindow& level2 = game.level(2);
    expect(level2.isVisible(), "level 1 did not lead to level 2");
    driver::click_widget(level2, "Command1");
    play_for(level2, 4);
    find_difference(level2, 1, 0);
    play_for(level2, 1);
    find_difference(level2, 4, 1);
    play_for(level2, 2);
    find_difference(level2, 3, 0);
    play_for(level2, 1);
    save(level2, folder, "2-level-in-play.png");
    find_difference(level2, 2, 1);
    find_difference(level2, 5, 0);
    driver::click_widget(level2, "next_game_cmd");

    LevelWindow& level3 = game.level(3);
    expect(level3.isVisible(), "level 2 did not lead to level 3");
    driver::click_widget(level3, "Command1");
    for (int k = 1; k <= 9; ++k)
        find_difference(level3, k, k % 2);
    driver::click_widget(level3, "Label10_0");  // the last one: the level is left and reset at once

    PictureWindow& game_end = game.game_end();
    expect(game_end.isVisible(), "level 3 did not lead to the victory screen");
    save(game_end, folder, "5-victory.png");
}

}  // namespace

int main(int argc, char** argv)
{
    driver::use_offscreen_unless_chosen();
    QApplication app(argc, argv);
    set_up_application(app);
    const ManualClock clock;  // the windows' timers tick only when the script says so

    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots"));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "take_screenshots: cannot create %s\n", qPrintable(folder.path()));
        return EXIT_FAILURE;
    }
    try {
        take_screenshots(folder);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "take_screenshots: %s\n", e.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
