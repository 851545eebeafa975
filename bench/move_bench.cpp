// Time of each move between the game's windows, from the click (or the closed time-out box)
// that causes it until the new window has finished its first paint with its pictures: a window
// the game hides gives them up, so every move decodes them again. Each round plays one game to
// victory and one to a time-out on level 1, with the level timers ticked by hand, and times
// each move once (level 1's second start in a round is played but not timed); before each
// timed move pending events are let settle. Round 1 also creates every window but the title:
// its figures are printed apart (`_first_ms`) and left out of the medians and 90th percentiles.
#include "bench_support.h"
#include "played_game.h"
#include "running_game.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Lets every pending repaint finish, so the next measurement sees only its own.
void settle()
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20)
        QCoreApplication::processEvents();
}

struct Samples {
    std::string move;
    double first_ms = 0;
    std::vector<double> steady_ms;
};

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = bench::int_option(argc, argv, "--rounds", 30, 2);
    bench::PlayedGame played(argc, argv);
    std::printf("# move to the new window painted with its pictures, ms; platform %s, pixel ratio %.2f, "
                "%d rounds, round 1 (creation) apart\n",
                qPrintable(QGuiApplication::platformName()), played.game.start().devicePixelRatio(), rounds);

    std::vector<Samples> samples;  // in the order the moves come
    std::vector<std::string> timed_this_round;
    int round = 1;
    const bench::MoveMaker make = [&](const bench::Move& move) {
        const bool timed =
            std::find(timed_this_round.begin(), timed_this_round.end(), move.name) == timed_this_round.end();
        if (timed)
            settle();
        const bench::PaintWatch watch(played.game, move.to);
        const std::int64_t caused = move.cause();
        const std::int64_t painted = watch.wait(played.game);
        if (!timed)
            return;
        timed_this_round.emplace_back(move.name);
        const double ms = static_cast<double>(painted - caused) / 1e6;
        auto it = std::find_if(samples.begin(), samples.end(),
                               [&](const Samples& s) { return s.move == move.name; });
        if (it == samples.end())
            it = samples.insert(samples.end(), Samples{move.name, 0, {}});
        if (round == 1)
            it->first_ms = ms;
        else
            it->steady_ms.push_back(ms);
    };

    for (; round <= rounds; ++round) {
        timed_this_round.clear();
        bench::play_to_victory(played, make);
        bench::play_to_time_out(played, make);
    }

    for (const Samples& s : samples) {
        bench::report((s.move + "_first_ms").c_str(), s.first_ms);
        bench::report((s.move + "_median_ms").c_str(), bench::median(s.steady_ms));
        bench::report((s.move + "_p90_ms").c_str(), bench::percentile(s.steady_ms, 0.9));
        bench::report((s.move + "_samples").c_str(), static_cast<double>(s.steady_ms.size()));
    }
    return 0;
}
