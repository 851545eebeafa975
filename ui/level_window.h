#pragma once

#include "core/level.h"
#include "core/level_layout.h"
#include "ui/game_window.h"

#include <QRect>
#include <QTimer>

#include <array>
#include <vector>

class ClickArea;
class Dialogs;
class Marker;
class PictureBox;
class PictureZoom;
class QPushButton;
class TextLabel;

// Where a level's window lies on the screen and how large it is, in pixels of its design.
QRect level_window_area();
// How large a level's window is in an arrangement, in pixels of its design.
QSize level_window_size(Arrangement arrangement);

// One level screen: the two pictures with their hot-spots and markers, the big start button,
// the time display, the message line, the buttons and the two timers. It owns the level,
// forwards every event to it and then shows the level's state on the widgets; moves to other
// windows are asked of its owner through signals.
//
// Where the view calls for it (the page on a phone held upright), the window takes another
// arrangement of the same widgets, and its two pictures can be shown zoomed in, both alike
// (picture_zoom()); the level's state is untouched by either. The pictures are whole again
// whenever the level waits at its start button.
class LevelWindow : public GameWindow {
    Q_OBJECT
public:
    LevelWindow(int level_number, Dialogs& dialogs);

    const Level& level() const { return level_; }
    void rest_victor();

    Arrangement arrangement() const { return arrangement_; }
    void arrange(Arrangement arrangement);
    PictureZoom& picture_zoom() { return *zoom_; }
    const PictureZoom& picture_zoom() const { return *zoom_; }

    // While the game is out of the player's sight (a page in a hidden browser tab) its time
    // stands still: both timers stop where they are, and go on with what was left of their
    // intervals when it is let go.
    void hold_time(bool held);
    bool time_held() const { return time_held_; }

    QTimer& timer1() { return timer1_; }
    QTimer& timer2() { return timer2_; }

Q_SIGNALS:
    void next_game_requested();  // next_game_cmd clicked
    void timed_out();            // the time-out message box has been closed
    void victory();              // the last level is cleared

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void build_widgets();
    void place_widgets();
    void set_tab_order();
    void show_state();
    void follow_up(Level::Outcome outcome);

    void on_countdown_tick();
    void on_blink_tick();
    void on_set_game_time();

    // Whether the last press in this window landed on the background: a double-click counts
    // only if its first click did too, not one whose first click hid the start button.
    bool last_press_on_background_ = false;

    bool time_held_ = false;
    // What was left of each timer's interval when time was held; -1 for a timer not running.
    int timer1_left_ms_ = -1;
    int timer2_left_ms_ = -1;

    Level level_;
    Dialogs& dialogs_;
    Arrangement arrangement_ = Arrangement::side_by_side;
    PictureZoom* zoom_ = nullptr;
    QTimer timer1_;
    QTimer timer2_;

    QPushButton* command1_ = nullptr;
    QPushButton* next_game_cmd_ = nullptr;  // only on a level with a next level
    QPushButton* set_game_time_ = nullptr;
    QPushButton* exit_cmd_ = nullptr;
    std::array<PictureBox*, 2> pictures_{};
    TextLabel* game_msg_ = nullptr;
    TextLabel* game_time_sec_ = nullptr;
    TextLabel* time_text_ = nullptr;
    // Index k - 1, then left_picture / right_picture.
    std::vector<std::array<ClickArea*, 2>> hot_spots_;
    std::vector<std::array<Marker*, 2>> markers_;
};
