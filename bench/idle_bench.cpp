// Idle cost: CPU time (getrusage, user + system) over a stretch of a running event loop with
// the title window shown, first alone, then with the three level windows created, shown once
// and hidden again, as play leaves them; their blink timers keep ticking by design.
#include "bench_support.h"
#include "running_game.h"

#include "app/game.h"
#include "ui/level_window.h"
#include "ui/start_window.h"

#include <QTimer>

#include <cstring>

namespace {

struct Idle {
    double cpu_ms;
    double wall_ms;
};

Idle idle_for(int seconds)
{
    const double cpu0 = bench::cpu_seconds();
    const std::int64_t wall0 = bench::monotonic_ns();
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    return {(bench::cpu_seconds() - cpu0) * 1000, static_cast<double>(bench::monotonic_ns() - wall0) / 1e6};
}

void report(const char* name, const Idle& idle)
{
    const std::string key(name);
    bench::report((key + "_cpu_ms").c_str(), idle.cpu_ms);
    bench::report((key + "_wall_ms").c_str(), idle.wall_ms);
    bench::report((key + "_core_percent").c_str(), 100 * idle.cpu_ms / idle.wall_ms);
}

}  // namespace

int main(int argc, char** argv)
{
    const int seconds = bench::int_option(argc, argv, "--seconds", 10);
    bench::RunningGame running(argc, argv);
    Game& game = running.game;
    std::printf("# idle cost, platform %s, %d s per phase\n", qPrintable(QGuiApplication::platformName()),
                seconds);

    report("title_only", idle_for(seconds));

    int blink_ticks = 0;
    for (int n = 1; n <= level_count; ++n) {
        LevelWindow& level = game.level(n);
        QObject::connect(&level.timer2(), &QTimer::timeout, [&] { ++blink_ticks; });
        level.show();
        bench::probe().wait_for_paint(&level, 0);
        level.hide();
    }
    blink_ticks = 0;
    report("three_hidden_levels", idle_for(seconds));
    bench::report("three_hidden_levels_blink_ticks", blink_ticks);
    return 0;
}
