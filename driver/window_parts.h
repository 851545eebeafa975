#pragma once

#include <QString>

class LevelWindow;
class QWidget;

// Where the parts of the game's windows are, by the names the windows give them. A part asked
// for that is missing is a broken premise: it throws std::runtime_error.
namespace driver {

// Name the part in a variable before keeping the result in a reference: gcc 14 warns
// (-Wdangling-reference) when a temporary goes into the call.
QWidget& child(const QWidget& window, const QString& name);

// The area of a level's picture box that shows the picture (left_picture or right_picture),
// inside the box's bevel.
QWidget& picture_area(const LevelWindow& window, int side);

// Difference k's red circle and its clickable hot-spot on one picture.
QString marker_name(int k, int side);
QString hot_spot_name(int k, int side);

// The seconds display's text.
QString time_shown(const LevelWindow& window);

}  // namespace driver
