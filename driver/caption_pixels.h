#pragma once

#include <QRect>

class QAbstractButton;

namespace driver {

// Where a button draws its caption: the bounding box of the pixels in which its grab differs
// from a grab of the same button without its text. The caption is put back.
QRect caption_pixels(QAbstractButton& button);

}  // namespace driver
