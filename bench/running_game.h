#pragma once

#include "app/application_setup.h"
#include "app/game.h"
#include "bench_support.h"
#include "driver/offscreen_by_default.h"
#include "ui/dialogs.h"
#include "ui/start_window.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace bench {

// The number after `name` on the command line, or `fallback`; at least `minimum`.
inline int int_option(int argc, char** argv, const char* name, int fallback, int minimum = 1)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return std::max(minimum, std::atoi(argv[i + 1]));
    }
    return fallback;
}

// Leaves the level timers to the real clock.
struct RealClock { };

// The game started as main.cpp starts it, with its title window painted. `Dialogs` answers its
// boxes; `Clock`, made after the application and before the game, may take over its timers.
template <typename Dialogs, typename Clock = RealClock>
struct StartedGame {
    StartedGame(int& argc, char** argv)
        : platform_chosen(driver::use_offscreen_unless_chosen())
        , app(argc, argv)
        , game(dialogs)
    {
        set_up_application(app);
        game.open();
        probe().wait_for_paint(&game.start(), 0);
    }

    bool platform_chosen;
    PaintProbeApplication app;
    [[no_unique_address]] Clock clock;
    Dialogs dialogs;
    Game game;
};

// As a player meets it: the real clock and the real boxes.
using RunningGame = StartedGame<ModalDialogs>;

}  // namespace bench
