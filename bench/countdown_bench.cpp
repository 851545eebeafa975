// Countdown accuracy: starts level 1 as a player does (title's button, then the level's start
// button, both clicked through the window) and lets the real Timer1 tick in the real event
// loop; tick N should come N seconds after the start button's handler started it. Prints the
// drift of the first ticks and of every tenth, the largest drift and the last one.
#include "bench_support.h"
#include "running_game.h"

#include "app/game.h"
#include "driver/game_driver.h"
#include "ui/level_window.h"
#include "ui/start_window.h"

#include <QPushButton>

#include <cmath>
#include <cstring>

int main(int argc, char** argv)
{
    const int ticks = std::min(99, bench::int_option(argc, argv, "--ticks", 60));
    bench::RunningGame running(argc, argv);
    Game& game = running.game;
    driver::click_widget(game.start(), "Command1");
    LevelWindow& level = game.level(1);
    bench::probe().wait_for_paint(&level, 0);
    std::printf("# countdown drift, platform %s, %d ticks of Timer1 (%s)\n",
                qPrintable(QGuiApplication::platformName()), ticks,
                level.timer1().timerType() == Qt::PreciseTimer ? "precise" : "coarse/very coarse");

    std::vector<double> drift_ms;
    std::int64_t started = 0;
    QObject::connect(&level.timer1(), &QTimer::timeout, [&] {
        const std::int64_t now = bench::monotonic_ns();
        const auto n = static_cast<double>(drift_ms.size() + 1);
        drift_ms.push_back(static_cast<double>(now - started) / 1e6 - n * 1000);
        if (static_cast<int>(drift_ms.size()) == ticks)
            QCoreApplication::exit(0);
    });
    // The start button's handler starts Timer1; this later connection notes the moment right
    // after. The click as a whole takes longer: QTest lets the pressed button paint first.
    auto* command1 = level.findChild<QPushButton*>("Command1");
    QObject::connect(command1, &QPushButton::clicked, [&] { started = bench::monotonic_ns(); });
    const std::int64_t before_click = bench::monotonic_ns();
    driver::click_widget(level, "Command1");
    const std::int64_t clicked = bench::monotonic_ns();
    if (!level.timer1().isActive()) {
        std::fprintf(stderr, "the countdown did not start\n");
        return 1;
    }
    QCoreApplication::exec();

    double worst = 0;
    for (std::size_t i = 0; i < drift_ms.size(); ++i) {
        if (std::abs(drift_ms[i]) > std::abs(worst))
            worst = drift_ms[i];
        if ((i + 1) % 10 == 0 || i < 3)
            std::printf("# tick %3zu  drift %+.3f ms\n", i + 1, drift_ms[i]);
    }
    bench::report("countdown_start_click_ms", static_cast<double>(clicked - before_click) / 1e6);
    bench::report("countdown_ticks", static_cast<double>(drift_ms.size()));
    bench::report("countdown_max_drift_ms", worst);
    bench::report("countdown_median_drift_ms", bench::median(drift_ms));
    bench::report("countdown_final_drift_ms", drift_ms.back());
    bench::report("countdown_time_left_s", level.level().state().time_left);
    return 0;
}
