#pragma once

#include "level.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <vector>

class Dialogs;
class HotSpot;
class Marker;
class PictureBox;
class QPushButton;
class TextLabel;

// One level screen: the two pictures with their hot-spots and markers, the big start button,
// the time display, the message line, the buttons and the two timers. It owns the level's
// rules and state, forwards every event to them and then shows their state on the widgets;
// moves to other windows are asked of its owner through signals.
class LevelWindow : public QWidget {
    Q_OBJECT
public:
    LevelWindow(int level_number, Dialogs& dialogs, QWidget* parent = nullptr);

    const Level& level() const { return level_; }
    void rest_victor();

    QTimer& timer1() { return timer1_; }
    QTimer& timer2() { return timer2_; }

Q_SIGNALS:
    void next_game_requested();   // next_game_cmd clicked
    void timed_out();             // the time-out message box has been closed
    void victory();               // last difference of the last level found
    void end_requested();         // exit_cmd, or the window closed through its frame

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build_widgets();
    void set_tab_order();
    void show_state();
    void follow_up(Level::Outcome outcome);

    void on_countdown_tick();
    void on_blink_tick();
    void on_set_game_time();

    // Whether the last press in this window landed on the background: a double-click counts
    // only if its first click did too, not one whose first click hid the start button.
    bool last_press_on_background_ = false;

    Level level_;
    Dialogs& dialogs_;
    QTimer timer1_;
    QTimer timer2_;

    QPushButton* command1_ = nullptr;
    QPushButton* next_game_cmd_ = nullptr;
    QPushButton* set_game_time_ = nullptr;
    QPushButton* exit_cmd_ = nullptr;
    std::array<PictureBox*, 2> pictures_{};
    TextLabel* game_msg_ = nullptr;
    TextLabel* game_time_sec_ = nullptr;
    TextLabel* time_text_ = nullptr;
    // Index k - 1, then left_picture / right_picture.
    std::vector<std::array<HotSpot*, 2>> hot_spots_;
    std::vector<std::array<Marker*, 2>> markers_;
};
