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

// The game started as main.cpp starts it, with its title window painted.
struct RunningGame {
    RunningGame(int& argc, char** argv)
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
    ModalDialogs dialogs;
    Game game;
};

}  // namespace bench
