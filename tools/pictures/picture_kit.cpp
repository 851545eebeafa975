// Stock shapes and helpers shared by every picture.
#include "tools/pictures/picture_kit.h"

#include "core/levels.h"
#include "ui/twips.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace pictures {

// Allocates size * scale real pixels while painters go on using unscaled coordinates: a 100 by 50
// canvas at scale 2 holds 200 by 100 pixels, and (100, 50) is still its far corner. The format has
// no alpha, so translucent colours blend into the fill.
QImage canvas(QSize size, int scale, const QColor& fill)
{
    QImage image(size * scale, QImage::Format_RGB32);
    // A painter on an image scales by the image's device pixel ratio.
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

// Returns two rectangles per difference, left and right, so a caller that avoids them all can
// paint the same decoration into both pictures.
QList<QRect> hot_spots(int level_number)
{
    QList<QRect> areas;
    for (const Difference& d : level(level_number).differences) {
        areas.append(twips_rect(d.hot_spot[left_picture]));
        areas.append(twips_rect(d.hot_spot[right_picture]));
    }
    return areas;
}

// Tests the square around the circle, so a spot near a corner may be refused though the circle
// itself would miss. With radius 5 and margin 6 the square reaches 11 each way. An empty list
// gives false.
bool near_any(QPointF centre, double radius, const QList<QRect>& areas, double margin)
{
    const double r = radius + margin;
    const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    for (const QRect& area : areas) {
        if (box.intersects(QRectF(area)))
            return true;
    }
    return false;
}

// Here 100 means unchanged, less is darker and more is lighter. QColor::darker takes the inverse
// factor, hence the division: 50 becomes darker(200), which halves the brightness. The percentage
// must be above zero, as zero would divide by zero.
QColor shade(const QColor& colour, int percent)
{
    return percent < 100 ? colour.darker(10000 / percent) : colour.lighter(percent);
}

QPainterPath closed_path(std::initializer_list<QPointF> corners)
{
    QPainterPath path;
    for (const QPointF& corner : corners) {
        // An empty path marks the first corner, which must be a move; a line would start from the
        // origin instead.
        if (path.elementCount() == 0)
            path.moveTo(corner);
        else
            path.lineTo(corner);
    }
    path.closeSubpath();
    return path;
}

// Walks 2 * points corners, with even ones on the outer radius and odd ones on the inner. Five
// points give ten corners 36 degrees apart. As y grows downwards, angles run clockwise and -pi/2
// puts a tip at the top. The squash factor flattens only the height.
QPainterPath star_path(QPointF centre, int points, double outer, double inner, double first_angle,
                       double squash)
{
    QPainterPath star;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = first_angle + i * std::numbers::pi / points;
        const double r = i % 2 == 0 ? outer : inner;
        const QPointF corner = centre + QPointF(r * std::cos(a), r * squash * std::sin(a));
        if (i == 0)
            star.moveTo(corner);
        else
            star.lineTo(corner);
    }
    star.closeSubpath();
    return star;
}

void sky(QPainter& p, double bottom, const QColor& zenith, const QColor& horizon)
{
    QLinearGradient fill(0, 0, 0, bottom);
    fill.setColorAt(0, zenith);
    fill.setColorAt(1, horizon);
    // Filling the rectangle directly leaves the painter's current pen and brush as they were.
    p.fillRect(QRectF(0, 0, picture_width_px, bottom), fill);
}

void sun(QPainter& p, const Sun& sun)
{
    // Fading to the same colour at zero alpha keeps the halo's tint all the way out, where a fade
    // to transparent black could look dirty.
    QColor faded = sun.glow;
    faded.setAlpha(0);
    QRadialGradient glow(sun.centre, sun.glow_radius);
    glow.setColorAt(0, sun.glow);
    glow.setColorAt(1, faded);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(sun.centre, sun.glow_radius, sun.glow_radius);
    // The disc's gradient reaches a little past the rim so the edge is not yet fully dark.
    QRadialGradient disc(sun.centre - QPointF(sun.light_offset, sun.light_offset), sun.radius + 4);
    disc.setColorAt(0, sun.light);
    disc.setColorAt(1, sun.dark);
    p.setBrush(disc);
    p.setPen(QPen(sun.rim, 1.5));
    p.drawEllipse(sun.centre, sun.radius, sun.radius);
}

void cloud(QPainter& p, QPointF centre, double width, double height, const QColor& colour)
{
    // Overlapping puffs, lit from above: one path so the outline stays clean.
    QPainterPath path;
    // The puffs overlap, and the default odd-even rule would turn the overlaps into holes.
    path.setFillRule(Qt::WindingFill);
    const double w = width, h = height;
    const double x0 = centre.x() - w / 2, base = centre.y() + h / 2;
    // This slab sets the full width and the flat base. The middle puff below sets the full height,
    // so the cloud fills the width and height asked for.
    path.addRoundedRect(QRectF(x0, base - h * 0.45, w, h * 0.45), h * 0.22, h * 0.22);
    path.addEllipse(QRectF(x0 + w * 0.08, base - h * 0.75, w * 0.34, h * 0.6));
    path.addEllipse(QRectF(x0 + w * 0.30, base - h, w * 0.40, h * 0.85));
    path.addEllipse(QRectF(x0 + w * 0.58, base - h * 0.8, w * 0.32, h * 0.65));
    // Merges the shapes into one contour; otherwise the pen would also trace the puff edges inside
    // the cloud.
    path = path.simplified();
    QLinearGradient fill(0, base - h, 0, base);
    fill.setColorAt(0, colour);
    fill.setColorAt(1, shade(colour, 88));
    p.setPen(QPen(shade(colour, 80), 1.0));
    p.setBrush(fill);
    p.drawPath(path);
}

void flower(QPainter& p, QPointF centre, double radius, const QColor& petals, const QColor& heart,
            int petal_count)
{
    p.save();
    p.translate(centre);
    p.setPen(QPen(shade(petals, 70), 0.8));
    // Each petal is drawn pointing up in a rotated frame; six petals turn in steps of 60 degrees.
    // The inner save and restore keep the turns from adding up.
    for (int i = 0; i < petal_count; ++i) {
        p.save();
        p.rotate(360.0 * i / petal_count);
        QRadialGradient g(QPointF(0, -radius * 0.55), radius * 0.6);
        g.setColorAt(0, shade(petals, 130));
        g.setColorAt(1, petals);
        p.setBrush(g);
        p.drawEllipse(QRectF(-radius * 0.33, -radius, radius * 0.66, radius * 0.95));
        p.restore();
    }
    QRadialGradient h(QPointF(-radius * 0.1, -radius * 0.1), radius * 0.4);
    h.setColorAt(0, shade(heart, 140));
    h.setColorAt(1, heart);
    p.setBrush(h);
    p.setPen(QPen(shade(heart, 70), 0.8));
    // Drawn after the petals to cover their inner ends, which stop just short of the centre.
    p.drawEllipse(QPointF(0, 0), radius * 0.32, radius * 0.32);
    p.restore();
}

void tulip(QPainter& p, QPointF centre, double radius, const QColor& colour)
{
    p.save();
    p.translate(centre);
    QPainterPath cup;
    cup.moveTo(-radius * 0.8, -radius * 0.7);
    cup.lineTo(-radius * 0.35, -radius * 0.2);
    cup.lineTo(0, -radius);
    cup.lineTo(radius * 0.35, -radius * 0.2);
    cup.lineTo(radius * 0.8, -radius * 0.7);
    cup.cubicTo(radius * 0.9, radius * 0.5, radius * 0.4, radius * 0.9, 0, radius * 0.9);
    // The last curve ends at the starting point, so the outline is complete without closing the
    // path.
    cup.cubicTo(-radius * 0.4, radius * 0.9, -radius * 0.9, radius * 0.5, -radius * 0.8, -radius * 0.7);
    QLinearGradient g(-radius, 0, radius, 0);
    g.setColorAt(0, shade(colour, 125));
    g.setColorAt(1, shade(colour, 80));
    p.setBrush(g);
    p.setPen(QPen(shade(colour, 60), 1.0));
    p.drawPath(cup);
    p.restore();
}

void grass_tuft(QPainter& p, QPointF base, double height, const QColor& colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Feet are 1.6 apart and tips 3.2, so the blades fan out. Height drops by 15 percent per step
    // from the middle: for a height of 10, the blades are 10, 8.5 and 7 tall.
    for (int i = -2; i <= 2; ++i) {
        QPainterPath blade;
        blade.moveTo(base + QPointF(i * 1.6 - 1.2, 0));
        blade.quadTo(base + QPointF(i * 2.0, -height * 0.6),
                     base + QPointF(i * 3.2, -height * (1.0 - std::abs(i) * 0.15)));
        blade.quadTo(base + QPointF(i * 1.4, -height * 0.5), base + QPointF(i * 1.6 + 1.2, 0));
        p.drawPath(blade);
    }
    p.restore();
}

// Leaves its own pen and brush set on the painter, so a caller must choose new ones before drawing
// anything else.
void shaded_ball(QPainter& p, QPointF centre, double radius, const QColor& colour)
{
    QRadialGradient g(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.3);
    g.setColorAt(0, shade(colour, 170));
    g.setColorAt(0.45, colour);
    g.setColorAt(1, shade(colour, 60));
    p.setBrush(g);
    p.setPen(QPen(shade(colour, 50), 1.0));
    p.drawEllipse(centre, radius, radius);
}

QFont chinese_font(int pixel_size, bool bold, bool serif)
{
    QFont font(serif ? QStringLiteral("Noto Serif CJK TC") : QStringLiteral("Noto Sans CJK TC"));
    // A size in pixels keeps the text independent of the screen's dots per inch. If the family
    // isn't installed, Qt substitutes another font and the glyph shapes change.
    font.setPixelSize(pixel_size);
    font.setWeight(bold ? QFont::Black : QFont::Normal);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QPainterPath text_fitted(const QString& text, const QFont& font, const QRectF& target)
{
    QPainterPath path;
    // The origin used here doesn't matter, since fit_path subtracts the position of the ink.
    path.addText(0, 0, font, text);
    return fit_path(path, target);
}

void outlined_text(QPainter& p, const QPainterPath& text, const QRectF& box, const QColor& outline,
                   double outline_width, const QColor& top, const QColor& bottom)
{
    // The stroke is centred on the glyph edge and the ink then covers its inner half, so a width
    // of 6 shows as a rim of 3. The box only spans the gradient and should match the one the text
    // was fitted to.
    p.setPen(QPen(outline, outline_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(text);
    QLinearGradient ink(0, box.top(), 0, box.bottom());
    ink.setColorAt(0, top);
    ink.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(text);
}

// Stretches width and height separately, so proportions aren't kept. The path must have some width
// and height, because both are divisors.
QPainterPath fit_path(const QPainterPath& path, const QRectF& target)
{
    const QRectF ink = path.boundingRect();
    QTransform fit;
    // The calls act on a point in reverse order: move the ink to the origin, scale, then move to
    // the target. For ink at (10, 20) sized 40 by 10 and a target at (100, 50) sized 80 by 30, the
    // point (30, 25) becomes (20, 5), (40, 15) and finally (140, 65).
    fit.translate(target.left(), target.top());
    fit.scale(target.width() / ink.width(), target.height() / ink.height());
    fit.translate(-ink.left(), -ink.top());
    return fit.map(path);
}

}  // namespace pictures
