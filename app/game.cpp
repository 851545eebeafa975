#include "game.h"

#include "game_end_window.h"
#include "game_over_window.h"
#include "level_window.h"
#include "start_window.h"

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
//   any window closed through its frame: end the program (otherwise nothing would be left
//   on the screen while the process runs on)

Game::Game(Dialogs& dialogs)
    : dialogs_(dialogs)
{
}

Game::~Game() = default;

void Game::open() { start().show(); }

StartWindow& Game::start()
{
    if (!start_) {
        start_ = std::make_unique<StartWindow>();
        connect(start_.get(), &StartWindow::start_requested, this, [this] { move(level(1), start()); });
        connect(start_.get(), &StartWindow::end_requested, this, &Game::end_program);
    }
    return *start_;
}

LevelWindow& Game::level(int number)
{
    auto& window = levels_.at(static_cast<std::size_t>(number - 1));
    if (!window) {
        window = std::make_unique<LevelWindow>(number, dialogs_);
        LevelWindow* self = window.get();
        if (number < 3) {
            connect(self, &LevelWindow::next_game_requested, this,
                    [this, self, number] { move_from_level(level(number + 1), *self); });
        }
        connect(self, &LevelWindow::timed_out, this,
                [this, self] { move_from_level(game_over(), *self); });
        connect(self, &LevelWindow::victory, this, [this, self] { move_from_level(game_end(), *self); });
        connect(self, &LevelWindow::end_requested, this, &Game::end_program);
    }
    return *window;
}

GameOverWindow& Game::game_over()
{
    if (!game_over_) {
        game_over_ = std::make_unique<GameOverWindow>();
        connect(game_over_.get(), &GameOverWindow::back_to_start_requested, this,
                [this] { move(start(), game_over()); });
        connect(game_over_.get(), &PictureWindow::end_requested, this, &Game::end_program);
    }
    return *game_over_;
}

GameEndWindow& Game::game_end()
{
    if (!game_end_) {
        game_end_ = std::make_unique<GameEndWindow>();
        connect(game_end_.get(), &GameEndWindow::clicked, this, &Game::end_program);
        connect(game_end_.get(), &PictureWindow::end_requested, this, &Game::end_program);
    }
    return *game_end_;
}

std::array<QWidget*, 6> Game::created_windows() const
{
    return {start_.get(), levels_[0].get(), levels_[1].get(), levels_[2].get(), game_over_.get(),
            game_end_.get()};
}

void Game::move(QWidget& to, QWidget& from)
{
    if (ended_)
        return;
    to.show();
    from.hide();
}

void Game::move_from_level(QWidget& to, LevelWindow& from)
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
    for (QWidget* window : created_windows()) {
        if (window != nullptr) {
            window->blockSignals(true);
            window->hide();
        }
    }
    Q_EMIT program_ended();
    QCoreApplication::exit(0);
}
