// Resident memory over many whole games played through the real windows, taking turns: one to
// victory (title, three levels, victory screen, then the harness shows the title again), one to
// a time-out on level 1 (game-over screen, back to the title). The level timers move only when
// ticked, and nothing waits but for each new window's paint, so every game runs the windows'
// whole show, decode, paint and hide as fast as it can go. Prints VmRSS after game 1 and every
// 20 games, then its growth from game 20 to the last.
#include "bench_support.h"
#include "played_game.h"
#include "running_game.h"

#include <string>

namespace {

long resident_kb()
{
    return bench::status_kb("VmRSS");
}

void report_resident(int game, long kb)
{
    bench::report(("rss_after_game_" + std::to_string(game) + "_kb").c_str(), static_cast<double>(kb));
}

}  // namespace

int main(int argc, char** argv)
{
    const int games = bench::int_option(argc, argv, "--games", 200);
    bench::PlayedGame played(argc, argv);
    std::printf("# resident memory over %d games, platform %s, pixel ratio %.2f\n", games,
                qPrintable(QGuiApplication::platformName()), played.game.start().devicePixelRatio());
    bench::report("rss_at_title_kb", static_cast<double>(resident_kb()));

    const bench::MoveMaker make = [&](const bench::Move& move) {
        const bench::PaintWatch watch(played.game, move.to);
        move.cause();
        watch.wait(played.game);
    };

    const std::int64_t started = bench::monotonic_ns();
    long at_game_20 = -1;
    long last = -1;
    for (int game = 1; game <= games; ++game) {
        if (game % 2 == 1)
            bench::play_to_victory(played, make);
        else
            bench::play_to_time_out(played, make);
        if (game == 1 || game % 20 == 0 || game == games) {
            last = resident_kb();
            report_resident(game, last);
            if (game == 20)
                at_game_20 = last;
        }
    }
    const double seconds = static_cast<double>(bench::monotonic_ns() - started) / 1e9;

    if (at_game_20 > 0)
        bench::report("rss_growth_20_to_last_percent",
                      100.0 * static_cast<double>(last - at_game_20) / static_cast<double>(at_game_20));
    bench::report("vmhwm_kb", static_cast<double>(bench::status_kb("VmHWM")));
    bench::report("games", games);
    bench::report("ms_per_game", 1000 * seconds / games);
    return 0;
}
