#pragma once

#include "core/levels.h"
#include "ui/input_memory.h"

#include <QObject>

#include <array>
#include <memory>
#include <vector>

class Dialogs;
class GameWindow;
class LevelWindow;
class PictureWindow;
class StartWindow;

// The six windows and every move between them. A window is created the first time it is
// shown and kept until the program ends; a move shows the new window before it hides the
// old one, and a level left behind is reset right after it is hidden.
class Game : public QObject {
    Q_OBJECT
public:
    // The windows created so far; a window not yet created is null.
    struct Windows {
        StartWindow* start = nullptr;
        std::array<LevelWindow*, level_count> levels{};  // game_1, game_2, game_3
        PictureWindow* game_over = nullptr;
        PictureWindow* game_end = nullptr;

        std::vector<GameWindow*> all() const;  // the created ones
    };

    explicit Game(Dialogs& dialogs);
    ~Game() override;

    void open();  // the program opens on the title screen

    StartWindow& start();
    LevelWindow& level(int number);  // 1 to level_count
    PictureWindow& game_over();
    PictureWindow& game_end();

    Windows created_windows() const;

    bool ended() const { return ended_; }

Q_SIGNALS:
    // The program ends at once: no message, no question, no further handler of any window.
    void program_ended();

private:
    template <class Window, class... Arguments>
    std::unique_ptr<Window> created(Arguments&&... arguments);
    static void show_window(GameWindow& window);
    void move(GameWindow& to, GameWindow& from);
    void move_from_level(GameWindow& to, LevelWindow& from);
    void end_program();

    Dialogs& dialogs_;
    // What the player did last on any of the windows, so that input begun on one is kept
    // from the next one shown; declared before the windows, which use it until they go.
    InputMemory input_memory_;
    std::unique_ptr<StartWindow> start_;
    std::array<std::unique_ptr<LevelWindow>, level_count> levels_;
    std::unique_ptr<PictureWindow> game_over_;
    std::unique_ptr<PictureWindow> game_end_;
    bool ended_ = false;
};
