// Cost of one hit, one miss and one blink tick on level 3, from the event (a click through the
// window system's window, or a Timer2 timeout) until the widget it changes has finished its
// repaint: the circle of the difference found, the seconds display. Prints medians and 90th
// percentiles in microseconds.
#include "bench_support.h"
#include "running_game.h"

#include "app/game.h"
#include "driver/game_driver.h"
#include "driver/manual_clock.h"
#include "driver/show_only.h"
#include "driver/window_parts.h"
#include "ui/level_window.h"
#include "ui/start_window.h"

#include <cstring>

namespace {

// Microseconds from just before `event` until `changed` has finished a repaint.
double time_to_repaint(QWidget& changed, const std::function<void()>& event)
{
    const int before = bench::probe().painted(&changed).count;
    const std::int64_t t0 = bench::monotonic_ns();
    event();
    const std::int64_t done = bench::probe().wait_for_paint(&changed, before);
    if (done < 0) {
        std::fprintf(stderr, "%s was not repainted\n", qPrintable(changed.objectName()));
        std::exit(1);
    }
    return static_cast<double>(done - t0) / 1e3;
}

// Lets every pending repaint finish, so the next measurement sees only its own.
void settle()
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20)
        QCoreApplication::processEvents();
}

// A fresh level with its countdown running.
void restart(LevelWindow& level)
{
    level.rest_victor();
    driver::click_widget(level, "Command1");
    settle();
}

void report(const char* name, const std::vector<double>& us)
{
    const std::string key(name);
    bench::report((key + "_median_us").c_str(), bench::median(us));
    bench::report((key + "_p90_us").c_str(), bench::percentile(us, 0.9));
    bench::report((key + "_samples").c_str(), static_cast<double>(us.size()));
}

}  // namespace

int main(int argc, char** argv)
{
    const int iterations = bench::int_option(argc, argv, "--iterations", 450, 10);
    bench::RunningGame running(argc, argv);
    Game& game = running.game;

    // Level 3 has ten differences; it is shown on its own, as play would reach it.
    LevelWindow& level = game.level(3);
    driver::show_only(game, level);
    bench::probe().wait_for_paint(&level, 0);
    std::printf("# hit / miss / blink tick to repainted widget, platform %s, %d iterations each\n",
                qPrintable(QGuiApplication::platformName()), iterations);
    const QString seconds_name = QStringLiteral("game_time_sec");
    QWidget& seconds_display = driver::child(level, seconds_name);
    const int count = static_cast<int>(level.level().record().differences.size());

    // Hits: every difference but the last (which would end the game), then a fresh level.
    std::vector<double> hits;
    while (static_cast<int>(hits.size()) < iterations) {
        restart(level);
        for (int k = 1; k < count && static_cast<int>(hits.size()) < iterations; ++k) {
            const QString marker_name = driver::marker_name(k, 1);
            QWidget& marker = driver::child(level, marker_name);
            hits.push_back(time_to_repaint(
                marker, [&] { driver::click(level, driver::hot_spot_centre(level, k, left_picture)); }));
            if (level.level().state().difference(k) != DifferenceState::found) {
                std::fprintf(stderr, "the click missed difference %d\n", k);
                return 1;
            }
        }
    }
    report("hit", hits);

    // Misses: a point near the left picture's corner, which no hot-spot covers; each costs five
    // seconds, so the level starts afresh well before its time runs out.
    std::vector<double> misses;
    const QPoint background = driver::on_picture(level, left_picture, 60, 60);
    restart(level);
    while (static_cast<int>(misses.size()) < iterations) {
        if (level.level().state().time_left < 60)
            restart(level);
        const double before = level.level().state().time_left;
        misses.push_back(time_to_repaint(seconds_display, [&] { driver::click(level, background); }));
        if (level.level().state().time_left > before - 5) {
            std::fprintf(stderr, "the click was not a miss\n");
            return 1;
        }
    }
    report("miss", misses);

    // Blink ticks: with Level::blink_seconds or fewer left every tick changes the display's colour.
    std::vector<double> blinks;
    while (static_cast<int>(blinks.size()) < iterations) {
        if (level.level().state().time_left < 15 || level.level().state().time_left > Level::blink_seconds) {
            restart(level);
            while (level.level().state().time_left > Level::blink_seconds)
                driver::click(level, background);
            settle();
        }
        blinks.push_back(time_to_repaint(seconds_display, [&] { tick(level.timer2()); }));
    }
    report("blink", blinks);
    return 0;
}
