#pragma once

#include "bench_support.h"
#include "running_game.h"

#include "app/application_setup.h"
#include "app/game.h"
#include "driver/game_driver.h"
#include "driver/manual_clock.h"
#include "driver/scripted_dialogs.h"
#include "ui/level_window.h"
#include "ui/picture_window.h"
#include "ui/start_window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

// Whole games played through the real windows by a script, for the benchmarks that time the
// moves between windows and watch memory over many games.
namespace bench {

[[noreturn]] inline void give_up(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

// The game with the level timers moved only by tick() and the time-out box answered at once,
// so a game takes no longer than its clicks and paints.
using PlayedGame = StartedGame<ScriptedDialogs, ManualClock>;

enum class Screen { start, game_1, game_2, game_3, game_over, game_end };

// The window, or null while the game has not created it.
inline GameWindow* created_window(const Game& game, Screen screen)
{
    const Game::Windows windows = game.created_windows();
    switch (screen) {
    case Screen::start:
        return windows.start;
    case Screen::game_1:
        return windows.levels[0];
    case Screen::game_2:
        return windows.levels[1];
    case Screen::game_3:
        return windows.levels[2];
    case Screen::game_over:
        return windows.game_over;
    case Screen::game_end:
        return windows.game_end;
    }
    return nullptr;
}

// The next finished paint of a window with the pictures in it: the window, and on a level its
// two picture boxes, each painted once more than when the watch began. A window the move itself
// creates has painted nothing before.
class PaintWatch {
public:
    PaintWatch(const Game& game, Screen screen)
        : screen_(screen)
    {
        if (GameWindow* window = created_window(game, screen)) {
            for (const QWidget* part : parts(*window))
                before_.push_back(probe().painted(part).count);
        }
    }

    // The moment the last of them finished; the program ends if the window is not the one
    // shown or does not paint.
    std::int64_t wait(const Game& game) const
    {
        GameWindow* window = created_window(game, screen_);
        if (window == nullptr || !window->isVisible() || driver::visible_window_count(game) != 1)
            give_up("the move did not lead to the expected window alone");
        std::int64_t done = 0;
        const std::vector<const QWidget*> painted = parts(*window);
        for (std::size_t i = 0; i < painted.size(); ++i) {
            const int before = i < before_.size() ? before_[i] : 0;
            const std::int64_t at = probe().wait_for_paint(painted[i], before);
            if (at < 0)
                give_up("the new window was not painted");
            done = std::max(done, at);
        }
        return done;
    }

private:
    static std::vector<const QWidget*> parts(const QWidget& window)
    {
        std::vector<const QWidget*> found{&window};
        for (const char* box : {"Picture1", "Picture2"}) {
            if (const auto* widget = window.findChild<QWidget*>(box))
                found.push_back(widget);
        }
        return found;
    }

    Screen screen_;
    std::vector<int> before_;
};

// One move between windows: its name, where it leads, and what causes it, which returns the
// moment it did so.
struct Move {
    const char* name;
    Screen to;
    std::function<std::int64_t()> cause;
};

using MoveMaker = std::function<void(const Move&)>;

inline std::int64_t click_now(QWidget& window, QPoint pos)
{
    const std::int64_t at = monotonic_ns();
    driver::click(window, pos);
    return at;
}

inline void press_start_button(LevelWindow& level)
{
    driver::click_widget(level, "Command1");
    if (!level.timer1().isActive())
        give_up("the level's countdown did not start");
}

inline void find_differences(LevelWindow& level, int first, int last)
{
    for (int k = first; k <= last; ++k)
        driver::click(level, driver::hot_spot_centre(level, k, left_picture));
}

inline int difference_count(const LevelWindow& level)
{
    return level.level().record().difference_count();
}

inline void title_to_level_one(PlayedGame& played, const MoveMaker& make)
{
    Game& game = played.game;
    make({"start_to_game_1", Screen::game_1,
          [&] { return click_now(game.start(), driver::centre_of(game.start(), "Command1")); }});
}

// Title, the three levels cleared, victory; then the harness shows the title again, since a
// click on the victory screen would end the program.
inline void play_to_victory(PlayedGame& played, const MoveMaker& make)
{
    Game& game = played.game;
    title_to_level_one(played, make);
    for (int n : {1, 2}) {
        LevelWindow& level = game.level(n);
        press_start_button(level);
        find_differences(level, 1, difference_count(level));
        make({n == 1 ? "game_1_to_game_2" : "game_2_to_game_3", n == 1 ? Screen::game_2 : Screen::game_3,
              [&] { return click_now(level, driver::centre_of(level, "next_game_cmd")); }});
    }
    LevelWindow& last_level = game.level(3);
    const int last = difference_count(last_level);
    press_start_button(last_level);
    find_differences(last_level, 1, last - 1);
    make({"game_3_to_game_end", Screen::game_end,
          [&] { return click_now(last_level, driver::hot_spot_centre(last_level, last, left_picture)); }});
    const PaintWatch title(game, Screen::start);
    game.start().show();
    game.game_end().hide();
    title.wait(game);
}

// Title, level 1's countdown run out by hand, the time-out box closed at once, the game-over
// screen, back to the title. The move to the game-over screen counts from the box's answer:
// the last tick first repaints the level with its missed differences shown, under the box.
inline void play_to_time_out(PlayedGame& played, const MoveMaker& make)
{
    Game& game = played.game;
    title_to_level_one(played, make);
    LevelWindow& level = game.level(1);
    press_start_button(level);
    while (level.level().state().time_left > 0)
        tick(level.timer1());
    make({"game_1_to_game_over", Screen::game_over, [&] {
              std::int64_t answered = 0;
              played.dialogs.while_open = [&](QWidget*) { answered = monotonic_ns(); };
              tick(level.timer1());
              played.dialogs.while_open = nullptr;
              if (answered == 0)
                  give_up("the last tick asked nothing");
              return answered;
          }});
    played.dialogs.asked.clear();
    make({"game_over_to_start", Screen::start,
          [&] { return click_now(game.game_over(), driver::centre_of(game.game_over(), "Label1")); }});
}

}  // namespace bench
