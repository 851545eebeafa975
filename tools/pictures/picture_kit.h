#pragma once

// Small drawing helpers shared by the scenes: a seeded scatter source, the hot-spots in pixels,
// path builders (polygons, stars), a few stock shapes (sky, sun, clouds, flowers, grass, shaded
// balls) and outlined text.

#include "core/rect.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>

#include <cstdint>
#include <initializer_list>

namespace pictures {

// Fixed-seed linear congruential scatter, so every run paints the same pixels.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed)
        : state_(seed)
    {
    }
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

// A blank picture of the given size in picture pixels, scale times as many pixels across and
// down; a painter on it paints in picture pixels, so the same drawing code paints every scale.
QImage canvas(QSize size, int scale, const QColor& fill);

// Every hot-spot of a level, on both pictures, in pixels: the areas scattered decoration avoids.
QList<QRect> hot_spots(int level);

// Whether a circle around centre with the given radius, grown by margin, touches any rectangle.
bool near_any(QPointF centre, double radius, const QList<QRect>& areas, double margin = 3.0);

QColor shade(const QColor& colour, int percent);  // <100 darker, >100 lighter

// A closed path straight through the corners in order.
QPainterPath closed_path(std::initializer_list<QPointF> corners);

// A closed star outline around centre: `points` tips at the outer radius, alternating with as
// many notches at the inner radius; the first tip at first_angle (radians, clockwise from the
// right), the whole squashed vertically by squash.
QPainterPath star_path(QPointF centre, int points, double outer, double inner, double first_angle,
                       double squash = 1.0);

// A sky from the top of the picture down to bottom, shading from zenith to horizon colour.
void sky(QPainter& p, double bottom, const QColor& zenith, const QColor& horizon);

// A sun: a soft glow fading to nothing around a gradient disc lit from its upper left.
struct Sun {
    QPointF centre;
    double radius;
    double glow_radius;
    QColor glow;         // the glow's colour and opacity at the centre
    QColor light, dark;  // the disc's gradient, from its lit spot outwards
    QColor rim;
    double light_offset;  // how far up and left of the centre the lit spot sits
};
void sun(QPainter& p, const Sun& sun);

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

// Text drawn as a thick outline under a fill that shades from top to bottom of box (the box
// the text was fitted to), so the letters stand out on any background.
void outlined_text(QPainter& p, const QPainterPath& text, const QRectF& box, const QColor& outline,
                   double outline_width, const QColor& top, const QColor& bottom);

}  // namespace pictures
