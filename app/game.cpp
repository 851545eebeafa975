#include "app/game.h"

#include "core/screens.h"
#include "ui/level_window.h"
#include "ui/picture_window.h"
#include "ui/start_window.h"

#include <QCoreApplication>

// The moves, as wired below:
//   Start: Command1 click              show game_1,    hide Start
//   game_1: next_game_cmd click        show game_2,    hide game_1, reset game_1
//   game_2: next_game_cmd click        show game_3,    hide game_2, reset game_2
//   any level: time-out, box closed    show game_over, hide level,  reset level
//   game_3: last difference found      show game_end,  hide game_3, reset game_3
//   game_over: Label1 click            show Start,     hide game_over
//   game_end: click                    end the program
//   any level: exit_cmd click          end the program
//   any window closed through its frame: end the program

std::vector<GameWindow*> Game::Windows::all() const
{
    std::vector<GameWindow*> windows{start};
    windows.insert(windows.end(), levels.begin(), levels.end());
    windows.insert(windows.end(), {game_over, game_end});
    std::erase(windows, nullptr);
    return windows;
}

Game::Game(Dialogs& dialogs)
    : dialogs_(dialogs)
{
}

Game::~Game() = default;

// Shown as it is, at its own place and size: show() would let a platform choose another state
// (the browser's shows a top-level window full-screen).
void Game::show_window(GameWindow& window)
{
    window.setVisible(true);
}

void Game::open()
{
    show_window(start());
}

// A new window; every window's ending is connected here, and its input memory is the game's.
template <class Window, class... Arguments>
std::unique_ptr<Window> Game::created(Arguments&&... arguments)
{
    auto window = std::make_unique<Window>(std::forward<Arguments>(arguments)...);
    window->share_input_memory(input_memory_);
    connect(window.get(), &GameWindow::end_requested, this, &Game::end_program);
    return window;
}

StartWindow& Game::start()
{
    if (!start_) {
        start_ = created<StartWindow>();
        connect(start_.get(), &StartWindow::start_requested, this, [this] { move(level(1), start()); });
    }
    return *start_;
}

LevelWindow& Game::level(int number)
{
    std::unique_ptr<LevelWindow>& window = levels_.at(static_cast<std::size_t>(number - 1));
    if (!window) {
        window = created<LevelWindow>(number, dialogs_);
        LevelWindow* self = window.get();
        if (self->level().record().has_next_level) {
            connect(self, &LevelWindow::next_game_requested, this,
                    [this, self, number] { move_from_level(level(number + 1), *self); });
        }
        connect(self, &LevelWindow::timed_out, this, [this, self] { move_from_level(game_over(), *self); });
        connect(self, &LevelWindow::victory, this, [this, self] { move_from_level(game_end(), *self); });
    }
    return *window;
}

PictureWindow& Game::game_over()
{
    if (!game_over_) {
        game_over_ = created<PictureWindow>(screen::game_over);
        connect(game_over_.get(), &PictureWindow::activated, this, [this] { move(start(), game_over()); });
    }
    return *game_over_;
}

PictureWindow& Game::game_end()
{
    if (!game_end_) {
        game_end_ = created<PictureWindow>(screen::victory);
        connect(game_end_.get(), &PictureWindow::activated, this, &Game::end_program);
    }
    return *game_end_;
}

Game::Windows Game::created_windows() const
{
    Windows windows{start_.get(), {}, game_over_.get(), game_end_.get()};
    for (std::size_t i = 0; i < levels_.size(); ++i)
        windows.levels[i] = levels_[i].get();
    return windows;
}

void Game::move(GameWindow& to, GameWindow& from)
{
    if (ended_)
        return;
    show_window(to);
    from.hide();
}

void Game::move_from_level(GameWindow& to, LevelWindow& from)
{
    if (ended_)
        return;
    move(to, from);
    from.rest_victor();
}

void Game::end_program()
{
    if (ended_)
        return;
    ended_ = true;
    for (GameWindow* window : created_windows().all()) {
        window->blockSignals(true);
        window->hide();
    }
    Q_EMIT program_ended();
    QCoreApplication::exit(0);
}
