#pragma once

#include <QPoint>

class Game;
class LevelWindow;
class QWidget;

// Drives the real windows the way a player does: mouse events go to the window system's
// window at client-area coordinates, so Qt itself finds the widget under the pointer. A
// widget asked for by name that is missing is a broken premise: it throws std::runtime_error.
namespace driver {

// A point on a level's picture, in twips from the picture's top-left corner (left_picture or
// right_picture), in the level window's client-area coordinates, where the picture shows it,
// zoomed or not.
QPoint on_picture(const LevelWindow& window, int side, int x_twips, int y_twips);

// The centre of difference k's hot-spot on one picture.
QPoint hot_spot_centre(const LevelWindow& window, int k, int side);

// The centre of the named widget, in its window's client-area coordinates.
QPoint centre_of(const QWidget& window, const char* name);

void click(QWidget& window, QPoint pos);
void double_click(QWidget& window, QPoint pos);

// A press and release at a point of the screen, stamped `timestamp` milliseconds as the window
// system stamps its events, sent to `window`, which lies under the point. For a double-click
// whose two halves land on different windows, where the time between the presses decides.
void click_stamped(QWidget& window, QPoint global_pos, quint64 timestamp);
// The pointer moved to a point of the screen over `window`, with no button held.
void move_stamped(QWidget& window, QPoint global_pos, quint64 timestamp);
// The stamp QTest gives its next mouse event: after every one sent so far, and more than a
// double-click interval after the last click, so that no double-click ties to them.
quint64 next_timestamp();
void click_widget(QWidget& window, const char* name);

int visible_window_count(const Game& game);

}  // namespace driver
