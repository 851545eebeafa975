#pragma once

// Small drawing helpers shared by the scenes: a seeded scatter source, twips-to-pixel rectangles
// and a few stock shapes (clouds, flowers, grass, shaded balls).

#include "rect.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRect>

#include <cstdint>

namespace pictures {

// Fixed-seed linear congruential scatter, so every run paints the same pixels.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed) {}
    std::uint32_t next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    double uniform(double low, double high)
    {
        return low + (high - low) * static_cast<double>(next()) / static_cast<double>(1u << 24);
    }
    int pick(int count) { return static_cast<int>(next() % static_cast<std::uint32_t>(count)); }

private:
    std::uint32_t state_;
};

// A catalogue rectangle in picture pixels.
QRect pixels(const Rect& twips);

// Every hot-spot of a level, on both pictures, in pixels: the areas scattered decoration avoids.
QList<QRect> hot_spots(int level);

// Whether a circle around centre with the given radius, grown by margin, touches any rectangle.
bool near_any(QPointF centre, double radius, const QList<QRect>& areas, double margin = 3.0);

QColor shade(const QColor& colour, int percent);  // <100 darker, >100 lighter

void cloud(QPainter& p, QPointF centre, double width, double height, const QColor& colour = Qt::white);
void flower(QPainter& p, QPointF centre, double radius, const QColor& petals, const QColor& heart,
            int petal_count = 5);
void tulip(QPainter& p, QPointF centre, double radius, const QColor& colour);
void grass_tuft(QPainter& p, QPointF base, double height, const QColor& colour);
void shaded_ball(QPainter& p, QPointF centre, double radius, const QColor& colour);

// A Traditional Chinese font of the given pixel size, chosen by family so the result does not
// depend on the machine's fallback order.
QFont chinese_font(int pixel_size, bool bold = true, bool serif = false);

// A path moved and scaled so that its ink box fills target exactly.
QPainterPath fit_path(const QPainterPath& path, const QRectF& target);

// The outline of text as a path whose ink box is moved and scaled to fill target exactly.
QPainterPath text_fitted(const QString& text, const QFont& font, const QRectF& target);

}  // namespace pictures
