#pragma once

#include <QObject>

#include <array>
#include <memory>

class Dialogs;
class GameEndWindow;
class GameOverWindow;
class LevelWindow;
class QWidget;
class StartWindow;

// The six windows and every move between them. A window is created the first time it is
// shown and kept until the program ends; a move shows the new window before it hides the
// old one, and a level left behind is reset right after it is hidden.
class Game : public QObject {
    Q_OBJECT
public:
    explicit Game(Dialogs& dialogs);
    ~Game() override;

    void open();  // the program opens on the title screen

    StartWindow& start();
    LevelWindow& level(int number);  // 1 to 3
    GameOverWindow& game_over();
    GameEndWindow& game_end();

    // The windows created so far, in no particular order.
    std::array<QWidget*, 6> created_windows() const;

    bool ended() const { return ended_; }

Q_SIGNALS:
    // The program ends at once: no message, no question, no further handler of any window.
    void program_ended();

private:
    void move(QWidget& to, QWidget& from);
    void move_from_level(QWidget& to, LevelWindow& from);
    void end_program();

    Dialogs& dialogs_;
    std::unique_ptr<StartWindow> start_;
    std::array<std::unique_ptr<LevelWindow>, 3> levels_;
    std::unique_ptr<GameOverWindow> game_over_;
    std::unique_ptr<GameEndWindow> game_end_;
    bool ended_ = false;
};
