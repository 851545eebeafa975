#pragma once

#include <QRect>
#include <QString>

class QAbstractButton;

namespace driver {

// Where a button draws its caption: the bounding box of the pixels in which its grab differs
// from a grab of the same button without its text. The caption is put back.
QRect caption_pixels(QAbstractButton& button);

// What is wrong with where a button draws its caption: none drawn, or some of it on the frame of
// `frame` pixels around the button's edge (or beyond). Empty when the caption lies inside.
QString caption_outside_frame(QAbstractButton& button, int frame = 2);

}  // namespace driver
