// Level 1: a sunny meadow with hills, a barn, a tree, a pond and flowers; a balloon, a cloud
// and a flower are the differences.
#include "core/levels.h"
#include "tools/pictures/picture_kit.h"
#include "tools/pictures/scenes.h"
#include "ui/twips.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace pictures {
namespace {

// Has to run first, since the sky fill covers the full width. It ends at 240, below the far ridge,
// so the far hill hides its lower edge.
void sky_and_sun(QPainter& p)
{
    sky(p, 240, QColor(64, 140, 228), QColor(196, 232, 252));
    sun(p,
        {.centre = QPointF(436, 48),
         .radius = 26,
         .glow_radius = 70,
         .glow = QColor(255, 250, 200, 200),
         .light = QColor(255, 252, 170),
         .dark = QColor(255, 200, 40),
         .rim = QColor(240, 170, 30),
         .light_offset = 6});
    cloud(p, QPointF(208, 40), 84, 32);
    cloud(p, QPointF(372, 118), 62, 24);
    cloud(p, QPointF(46, 96), 56, 22);
}

// A hill whose ridge runs from the left edge to the right one; the ground below it, down to
// bottom, shades from light at light_top to dark at bottom.
void hill(QPainter& p, QPainterPath ridge, double light_top, double bottom, const QColor& light,
          const QColor& dark)
{
    // The ridge arrives by value, so adding the two bottom corners leaves the caller's path alone.
    // It must start at the left edge and end at the right one; filling then joins the last corner
    // back to the start.
    ridge.lineTo(picture_width_px, bottom);
    ridge.lineTo(0, bottom);
    QLinearGradient fill(0, light_top, 0, bottom);
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(ridge);
}

// Works from back to front. The far hill stops at 260, and the near ridge must stay higher on the
// picture than that to cover the cut; its control points reach no lower than 238, so the curve
// can't either.
void hills_and_barn(QPainter& p)
{
    QPainterPath far(QPointF(0, 200));
    far.cubicTo(90, 150, 170, 170, 250, 190);
    far.cubicTo(330, 160, 420, 150, picture_width_px, 185);
    hill(p, far, 150, 260, QColor(128, 184, 150), QColor(96, 160, 110));

    // The barn sits on the far hill.
    const QRectF barn(96, 166, 48, 34);
    p.setBrush(QColor(200, 50, 45));
    p.setPen(QPen(QColor(120, 30, 25), 1.2));
    p.drawRect(barn);
    p.setBrush(QColor(90, 70, 60));
    p.drawPath(closed_path({{90, 168}, {120, 146}, {150, 168}}));  // roof
    p.setBrush(QColor(250, 240, 220));
    p.setPen(QPen(QColor(120, 30, 25), 1.0));
    p.drawRect(QRectF(112, 180, 16, 20));
    p.drawLine(QPointF(112, 180), QPointF(128, 200));
    p.drawLine(QPointF(128, 180), QPointF(112, 200));

    QPainterPath near(QPointF(0, 232));
    near.cubicTo(120, 205, 260, 215, 340, 228);
    near.cubicTo(400, 238, 450, 220, picture_width_px, 215);
    hill(p, near, 210, picture_height_px, QColor(140, 212, 86), QColor(58, 150, 52));
}

// Shared by path_and_pond, which paints it, and flowers_and_grass, which keeps plants off it, so a
// change here moves both together. The strip narrows from 102 wide at the bottom (250 to 352) to
// 14 at the top (262 to 276), which gives it depth.
QPainterPath footpath()
{
    QPainterPath path;
    path.moveTo(262, 226);
    path.cubicTo(250, 280, 300, 320, 250, picture_height_px);
    path.lineTo(352, picture_height_px);
    path.cubicTo(360, 330, 275, 290, 276, 226);
    path.closeSubpath();
    return path;
}

// The bounding box of the water. It is drawn as an ellipse, but flowers_and_grass tests against
// the rectangle, so the box corners stay free of plants as well.
const QRectF pond(372, 352, 110, 48);

void path_and_pond(QPainter& p)
{
    const QPainterPath path = footpath();
    QLinearGradient sand(0, 226, 0, picture_height_px);
    sand.setColorAt(0, QColor(236, 214, 160));
    sand.setColorAt(1, QColor(214, 178, 118));
    p.setBrush(sand);
    p.setPen(QPen(QColor(180, 150, 100), 1.0));
    p.drawPath(path);

    QRadialGradient water(pond.center() + QPointF(-15, -8), 60);
    water.setColorAt(0, QColor(170, 225, 250));
    water.setColorAt(1, QColor(50, 130, 200));
    p.setBrush(water);
    p.setPen(QPen(QColor(40, 100, 150), 1.5));
    p.drawEllipse(pond);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
    // A span of 180 degrees from 0 draws the upper half of each ellipse, which reads as a ripple.
    p.drawArc(QRectF(392, 364, 40, 10), 0, 180 * 16);
    p.drawArc(QRectF(430, 380, 30, 8), 0, 180 * 16);
    // A lily pad with its flower.
    p.setPen(QPen(QColor(30, 110, 40), 1.0));
    p.setBrush(QColor(70, 170, 70));
    // The pie starts at 30 degrees and spans 320, ending at 350, so a notch of 40 degrees stays
    // open on the right of the pad.
    p.drawPie(QRectF(446, 362, 22, 12), 30 * 16, 320 * 16);
    flower(p, QPointF(456, 366), 5, QColor(250, 170, 200), QColor(250, 220, 80), 6);
}

// The trunk goes first so that the leaf blobs hide its upper end, and the apples go last to lie on
// the leaves.
void tree(QPainter& p)
{
    QLinearGradient bark(398, 0, 424, 0);
    bark.setColorAt(0, QColor(130, 84, 46));
    bark.setColorAt(1, QColor(86, 54, 30));
    p.setBrush(bark);
    p.setPen(QPen(QColor(70, 44, 24), 1.0));
    QPainterPath trunk;
    trunk.moveTo(400, 300);
    trunk.cubicTo(404, 250, 398, 210, 404, 160);
    trunk.lineTo(420, 160);
    trunk.cubicTo(422, 210, 418, 250, 426, 300);
    trunk.closeSubpath();
    p.drawPath(trunk);

    // Entry i here pairs with entry i of radii, and the loop below has its count of 6 written out,
    // so a new blob needs a change in all three places. Later blobs overlap earlier ones.
    const QPointF blobs[] = {{410, 150}, {372, 165}, {448, 168}, {386, 124}, {436, 124}, {412, 104}};
    const double radii[] = {44, 30, 30, 32, 32, 30};
    for (int i = 0; i < 6; ++i) {
        // Moving the gradient's centre up and to the left lights each blob from the same side as
        // the other shaded shapes.
        QRadialGradient leaf(blobs[i] + QPointF(-10, -12), radii[i] * 1.3);
        leaf.setColorAt(0, QColor(120, 200, 80));
        leaf.setColorAt(1, QColor(36, 120, 48));
        p.setBrush(leaf);
        p.setPen(QPen(QColor(30, 100, 40), 1.0));
        p.drawEllipse(blobs[i], radii[i], radii[i]);
    }
    // Apples: ordinary decoration, far from any hot-spot.
    for (const QPointF a : {QPointF(392, 140), QPointF(430, 110), QPointF(446, 160), QPointF(404, 176)})
        shaded_ball(p, a, 4.5, QColor(220, 40, 40));
}

void fence(QPainter& p)
{
    p.setPen(QPen(QColor(110, 74, 40), 1.0));
    p.setBrush(QColor(196, 150, 100));
    p.drawRect(QRectF(0, 258, 196, 6));
    p.drawRect(QRectF(0, 274, 196, 6));
    // Posts are 8 wide and start at 6, 32 and so on up to 188, so the eighth one ends at 196,
    // exactly where the rails do.
    for (int x = 6; x < 196; x += 26) {
        p.drawPath(closed_path({QPointF(x, 292), QPointF(x, 252), QPointF(x + 4, 247), QPointF(x + 8, 252),
                                QPointF(x + 8, 292)}));  // a pointed post
    }
}

// The point is the middle of the body, and the size scales everything, pen widths included. The
// feet end 11 * size below it: the sheep at y = 222 with size 0.9 stands at about 232.
void sheep(QPainter& p, QPointF at, double size)
{
    p.save();
    p.translate(at);
    p.scale(size, size);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    // Legs come before the wool so that the puffs cover their upper ends.
    p.drawLine(QPointF(-6, 4), QPointF(-6, 11));
    p.drawLine(QPointF(6, 4), QPointF(6, 11));
    p.setBrush(QColor(250, 250, 246));
    p.setPen(QPen(QColor(170, 170, 160), 0.8));
    for (const QPointF c : {QPointF(-7, 0), QPointF(0, -3), QPointF(7, 0), QPointF(0, 3)})
        p.drawEllipse(c, 7, 6);
    p.setBrush(QColor(50, 50, 50));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(12, -3), 4.5, 3.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(13.5, -4), 1, 1);
    p.restore();
}

void butterfly(QPainter& p, QPointF at, const QColor& colour)
{
    p.save();
    p.translate(at);
    p.setPen(QPen(shade(colour, 50), 0.8));
    p.setBrush(colour);
    p.drawEllipse(QRectF(-8, -7, 8, 8));
    p.drawEllipse(QRectF(0, -7, 8, 8));
    p.setBrush(shade(colour, 130));
    p.drawEllipse(QRectF(-6, 0, 6, 5));
    p.drawEllipse(QRectF(0, 0, 6, 5));
    p.setPen(QPen(QColor(40, 30, 30), 1.6));
    // The body is drawn last to cover the seam where the wings meet at x = 0.
    p.drawLine(QPointF(0, -6), QPointF(0, 5));
    p.restore();
}

// Scatters plants by rejection: a random spot is dropped when it falls near a hot-spot of either
// picture, on the footpath or around the pond. Keeping the hot-spots clear stops decoration from
// hiding or imitating a difference.
void flowers_and_grass(QPainter& p, int level_number)
{
    const QList<QRect> avoid = hot_spots(level_number);
    const QPainterPath path = footpath();
    const QRectF pond_zone = pond.adjusted(-4, -8, 4, 4);
    // The seed is a constant rather than something taken from the clock or the level. Grass and
    // flowers share this one source, so an extra draw in the first loop can shift the flowers
    // placed by the second.
    Scatter scatter(20240611u);
    // Rejected spots aren't replaced, so 160 is the upper limit for tufts and not their number.
    for (int i = 0; i < 160; ++i) {
        const QPointF at(scatter.uniform(4, 489), scatter.uniform(250, 438));
        if (near_any(at, 6, avoid) || path.contains(at) || pond_zone.contains(at))
            continue;
        grass_tuft(p, at, scatter.uniform(6, 11), QColor(40, 120, 40, 200));
    }
    const QColor petals[] = {QColor(255, 255, 255), QColor(250, 210, 40), QColor(240, 120, 180),
                             QColor(170, 120, 230), QColor(255, 150, 60)};
    int placed = 0;
    // Stops at 46 flowers or after 400 tries, whichever comes first; without the limit on tries, a
    // level with large hot-spots could keep the loop running for ever.
    for (int tries = 0; tries < 400 && placed < 46; ++tries) {
        const QPointF at(scatter.uniform(8, 485), scatter.uniform(298, 432));
        const double r = scatter.uniform(4.5, 7.5);
        // The box tested against the path includes the stem. With r = 5 it runs from 5 above the
        // centre to 11 below it, and the stem ends at r + 6 = 11.
        if (near_any(at, r, avoid, 6) || pond_zone.adjusted(-6, -6, 6, 6).contains(at)
            || path.intersects(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r + 6)))
            continue;
        p.setPen(QPen(QColor(40, 120, 40), 1.4));
        // The stem goes under the head, so it can start at the centre without showing there.
        p.drawLine(at, at + QPointF(0, r + 6));
        flower(p, at, r, petals[scatter.pick(5)], QColor(250, 190, 40));
        ++placed;
    }
    butterfly(p, QPointF(160, 330), QColor(250, 150, 40));
    butterfly(p, QPointF(356, 262), QColor(120, 160, 250));
}

// The stem and leaves of the difference-3 flower are common; only its head changes.
void difference_flower_stem(QPainter& p, int level_number)
{
    // The left hot-spot serves both pictures, because this function isn't told which side is being
    // painted.
    const QRect hot = twips_rect(level(level_number).difference(3).hot_spot[left_picture]);
    const double x = hot.center().x() + 0.5;
    p.setPen(QPen(QColor(40, 120, 40), 2.0));
    // The stem starts at 12 below the top of the hot-spot, just under the head centre at 11 used
    // by paint_meadow_difference, so either head covers its upper end. The leaves hang below the
    // hot-spot.
    p.drawLine(QPointF(x, hot.top() + 12), QPointF(x, hot.bottom() + 22));
    p.setPen(QPen(QColor(30, 100, 30), 0.8));
    p.setBrush(QColor(70, 160, 60));
    p.drawEllipse(QRectF(x - 11, hot.bottom() + 6, 10, 5));
    p.drawEllipse(QRectF(x + 1, hot.bottom() + 10, 10, 5));
}

}  // namespace

// Paints what both pictures share, from back to front; the level number serves only to find the
// hot-spots. The stem comes after the scattered plants so that none of them covers it.
void paint_meadow(QPainter& p, int level_number)
{
    sky_and_sun(p);
    hills_and_barn(p);
    path_and_pond(p);
    fence(p);
    sheep(p, QPointF(190, 222), 0.9);
    sheep(p, QPointF(226, 232), 1.0);
    tree(p);
    flowers_and_grass(p, level_number);
    difference_flower_stem(p, level_number);
}

// Adds difference k for one side on top of the shared scene. Positions derive from the hot
// rectangle, so the object follows the level's data, though several sizes are fixed. A k outside 1
// to 3 draws nothing.
void paint_meadow_difference(QPainter& p, int k, int side, const QRect& hot)
{
    const QRectF r(hot);
    const bool left = side == left_picture;
    switch (k) {
    case 1:  // a hot-air balloon, gone on the right
        if (left) {
            // With its centre at 10.5 and a radius of 9.5, the balloon starts 1 below the top of
            // the area. The basket ends at 24, so the area needs about 25 in height.
            const QPointF c(r.center().x(), r.top() + 10.5);
            shaded_ball(p, c, 9.5, QColor(230, 60, 50));
            p.setPen(QPen(QColor(250, 210, 40), 2.5));
            p.drawLine(QPointF(c.x(), c.y() - 9), QPointF(c.x(), c.y() + 9));
            p.setPen(QPen(QColor(90, 60, 40), 0.8));
            p.drawLine(QPointF(c.x() - 6, c.y() + 7), QPointF(c.x() - 3, r.top() + 20));
            p.drawLine(QPointF(c.x() + 6, c.y() + 7), QPointF(c.x() + 3, r.top() + 20));
            p.setBrush(QColor(150, 100, 50));
            p.drawRect(QRectF(c.x() - 3.5, r.top() + 20, 7, 4));
        }
        break;
    case 2:  // a long cloud on the left, a short one on the right
        // The left cloud fills the area apart from a small margin. The right one is 40 wide and
        // centred 24 in from the right edge, so it ends 4 short of that edge.
        if (left)
            cloud(p, QPointF(r.center().x(), r.center().y()), r.width() - 4, r.height() - 3);
        else
            cloud(p, QPointF(r.right() - 24, r.center().y() + 3), 40, 16);
        break;
    case 3:  // a red tulip on the left, a violet daisy on the right
        // Both heads share one centre, which lets the single stem from difference_flower_stem fit
        // either of them.
        if (left)
            tulip(p, QPointF(r.center().x() + 0.5, r.top() + 11), 9, QColor(230, 40, 50));
        else
            flower(p, QPointF(r.center().x() + 0.5, r.top() + 11), 10, QColor(120, 80, 230),
                   QColor(250, 210, 40), 8);
        break;
    default:
        break;
    }
}

}  // namespace pictures
