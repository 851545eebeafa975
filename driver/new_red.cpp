/*
 * Compares one pixel across two grabs to detect newly drawn red.
 */
#include "driver/new_red.h"

#include <QColor>
#include <QImage>

namespace driver {

bool new_red_at(const QImage& before, const QImage& after, QPoint at)
{
    const QColor c = after.pixelColor(at);
    // The limits are strict: (255, 0, 0) over grey passes, a red of exactly 150 fails.
    return c != before.pixelColor(at) && c.red() > 150 && c.green() < 110 && c.blue() < 110;
}

}  // namespace driver
