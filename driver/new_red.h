#pragma once

#include <QPoint>

class QImage;

namespace driver {

// Whether the pixel at `at` is red in `after` and was not that in `before`: a marker's ring drawn
// between two grabs of the same widget, never red of the picture itself.
bool new_red_at(const QImage& before, const QImage& after, QPoint at);

}  // namespace driver
