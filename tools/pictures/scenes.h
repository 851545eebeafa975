#pragma once

// The pictures the tool paints, at a scale of 1 or 2 (see canvas() in picture_kit.h). A level scene paints its common picture once and then each
// difference once per side; the caller clips every difference to that side's hot-spot.

#include "core/screens.h"

#include <QImage>
#include <QPainter>
#include <QRect>

namespace pictures {

struct LevelScene {
    int level;
    void (*paint_common)(QPainter& p, int level);
    // side: left_picture or right_picture; hot: that side's hot-spot in pixels.
    void (*paint_difference)(QPainter& p, int k, int side, const QRect& hot);
};

void paint_meadow(QPainter& p, int level);
void paint_meadow_difference(QPainter& p, int k, int side, const QRect& hot);
void paint_beach(QPainter& p, int level);
void paint_beach_difference(QPainter& p, int k, int side, const QRect& hot);
void paint_room(QPainter& p, int level);
void paint_room_difference(QPainter& p, int k, int side, const QRect& hot);

// At scale 2 a screen picture is painted from the same code at twice the size.
QImage game_over_picture(int scale);
QImage victory_picture(int scale);

inline QSize screen_picture_size()
{
    return {screen_picture_width_px, screen_picture_height_px};
}

}  // namespace pictures
