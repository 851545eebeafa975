// Level 2: a beach with the sea, an island, a palm, an umbrella, a sandcastle and a child with a
// kite; the kite, a sailboat, a starfish, a crab and a beach ball are the differences.
#include "core/levels.h"
#include "tools/pictures/picture_kit.h"
#include "tools/pictures/scenes.h"
#include "ui/twips.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace pictures {
namespace {

// Both are y positions in picture units, with y growing downwards. The sea's gradient and the
// scattered wave crests run between them, and the island and the steamer's hull stand on the
// horizon. Much else is placed by plain numbers, such as the steamer's deck at 96 or the dinghy at
// 190, so changing either constant moves only part of the scene.
constexpr double horizon = 104;
constexpr double shore = 268;

void sky_sea_sand(QPainter& p)
{
    sky(p, horizon, QColor(60, 150, 235), QColor(190, 230, 250));
    sun(p,
        {.centre = QPointF(58, 44),
         .radius = 22,
         .glow_radius = 60,
         .glow = QColor(255, 250, 210, 220),
         .light = QColor(255, 250, 180),
         .dark = QColor(255, 190, 40),
         .rim = QColor(240, 160, 30),
         .light_offset = 5});
    cloud(p, QPointF(170, 42), 76, 28);
    cloud(p, QPointF(432, 50), 66, 26);

    QLinearGradient sea(0, horizon, 0, shore);
    sea.setColorAt(0, QColor(30, 100, 180));
    sea.setColorAt(1, QColor(60, 196, 210));
    // The sea goes 12 units below the shore, down to 280, because the sand's edge is wavy. That
    // edge is never lower than 272, so no bare strip can show between sea and sand.
    p.fillRect(QRectF(0, horizon, picture_width_px, shore - horizon + 12), sea);

    QPainterPath sand;
    sand.moveTo(0, shore + 4);
    // Each step adds one 40-unit curve that starts and ends at y 272; only its control point
    // moves, between 252 and 272. At x = 0 the control y is 262, so the middle of that curve lies
    // at 267. The last curve ends beyond the picture's right edge, which keeps the sand's right
    // side out of view.
    for (int x = 0; x <= picture_width_px; x += 40)
        sand.quadTo(x + 20, shore - 6 + 10 * std::sin(x * 0.05), x + 40, shore + 4);
    sand.lineTo(picture_width_px + 40, picture_height_px);
    sand.lineTo(0, picture_height_px);
    sand.closeSubpath();
    QLinearGradient sandFill(0, shore - 6, 0, picture_height_px);
    sandFill.setColorAt(0, QColor(226, 196, 140));
    sandFill.setColorAt(0.12, QColor(246, 224, 172));
    sandFill.setColorAt(1, QColor(240, 210, 150));
    p.setBrush(sandFill);
    p.setPen(QPen(QColor(255, 255, 255, 230), 3.0));
    p.drawPath(sand);
}

void island_and_ships(QPainter& p)
{
    QPainterPath island;
    island.moveTo(14, horizon);
    island.cubicTo(30, 86, 90, 84, 118, horizon);
    island.closeSubpath();
    p.setBrush(QColor(70, 150, 80));
    p.setPen(QPen(QColor(40, 100, 50), 1.0));
    p.drawPath(island);
    p.setPen(QPen(QColor(120, 80, 40), 2.0));
    p.drawLine(QPointF(66, 90), QPointF(70, 74));
    p.setBrush(QColor(50, 140, 60));
    p.setPen(QPen(QColor(30, 90, 40), 0.8));
    // Five leaves fan out from the top of the trunk at (70, 74), at -150, -100, -50, 0 and 50
    // degrees. Negative angles point upwards here. Each leaf is drawn along its own x axis, so
    // save and restore are needed to stop the turns from adding up.
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(70, 74);
        p.rotate(-150 + i * 50);
        p.drawEllipse(QRectF(0, -2, 12, 4));
        p.restore();
    }

    // A steamer on the horizon, well right of the sailboat.
    p.setPen(QPen(QColor(60, 40, 40), 1.0));
    p.setBrush(QColor(200, 50, 50));
    p.drawPath(closed_path({{396, 96}, {450, 96}, {444, horizon}, {402, horizon}}));  // hull
    p.setBrush(Qt::white);
    p.drawRect(QRectF(408, 88, 28, 8));
    p.setBrush(QColor(240, 170, 40));
    p.drawRect(QRectF(418, 80, 6, 8));

    // A dinghy on the near sea.
    p.setBrush(QColor(250, 210, 60));
    QPainterPath dinghy;
    dinghy.moveTo(110, 190);
    dinghy.lineTo(160, 190);
    dinghy.quadTo(152, 202, 140, 202);
    dinghy.lineTo(124, 202);
    dinghy.quadTo(114, 202, 110, 190);
    p.drawPath(dinghy);
    p.setPen(QPen(QColor(90, 60, 40), 1.5));
    p.drawLine(QPointF(136, 190), QPointF(136, 150));
    p.setPen(QPen(QColor(60, 60, 80), 0.8));
    p.setBrush(QColor(250, 250, 255));
    p.drawPath(closed_path({{138, 152}, {138, 186}, {162, 186}}));  // sail
    p.setBrush(QColor(90, 170, 250));
    p.drawPath(closed_path({{134, 156}, {134, 186}, {114, 186}}));  // jib
}

// Crests are kept away from the hot-spots because this layer is common to both sides, and the
// differences are painted over it later. Both random numbers are taken before the skip test, so a
// crest that is left out does not shift the positions of those after it.
void waves(QPainter& p, int level_number)
{
    const QList<QRect> avoid = hot_spots(level_number);
    Scatter scatter(771177u);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 60; ++i) {
        const double y = scatter.uniform(horizon + 8, shore - 14);
        const QPointF at(scatter.uniform(0, 493), y);
        // Crests widen towards the viewer: about 9 units at y 112, just below the horizon, and 26
        // at y 254 near the shore.
        const double w = 8 + (y - horizon) * 0.12;
        // The fixed rectangle covers the dinghy, which island_and_ships has already painted and
        // which a crest would otherwise cross. Move the two together.
        if (near_any(at, w, avoid) || QRectF(100, 140, 70, 70).contains(at))
            continue;
        p.setPen(QPen(QColor(255, 255, 255, 150), 1.2));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. From
        // 20 degrees over a span of 140 gives the upper part of the ellipse, a crest that arches
        // upwards.
        p.drawArc(QRectF(at.x() - w / 2, at.y(), w, w * 0.35), 20 * 16, 140 * 16);
    }
    p.setPen(QPen(QColor(40, 40, 50), 1.4));
    // The gulls rely on the empty brush set before the wave loop; with a colour in the brush their
    // open wing curves would be filled.
    for (const QPointF g : {QPointF(214, 28), QPointF(236, 40), QPointF(380, 26)}) {
        QPainterPath gull;
        gull.moveTo(g + QPointF(-7, 0));
        gull.quadTo(g + QPointF(-3, -5), g);
        gull.quadTo(g + QPointF(3, -5), g + QPointF(7, 0));
        p.drawPath(gull);
    }
}

void umbrella_and_towel(QPainter& p)
{
    QPainterPath towel;
    towel.addRoundedRect(QRectF(54, 332, 100, 34), 3, 3);
    p.setPen(QPen(QColor(40, 90, 150), 1.0));
    p.setBrush(QColor(80, 160, 230));
    p.drawPath(towel);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(62 + i * 24, 333, 10, 32));

    p.setPen(QPen(QColor(110, 80, 50), 3.0));
    // The pole is drawn before the canopy, so that the canopy covers its top end at y 262.
    p.drawLine(QPointF(104, 262), QPointF(110, 340));
    const QRectF canopy(48, 238, 116, 52);
    // Six slices of 30 degrees make up the upper half of the ellipse, so the canopy ends in a flat
    // edge at y 264, halfway down its rectangle. Red and cream alternate by the parity of i.
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(QColor(120, 30, 30), 0.8));
        p.setBrush(i % 2 == 0 ? QColor(230, 50, 50) : QColor(255, 250, 240));
        p.drawPie(canopy, (i * 30) * 16, 30 * 16);
    }
    p.setBrush(QColor(110, 80, 50));
    p.drawEllipse(QPointF(106, 238), 3, 3);
}

// One gradient, fixed in picture coordinates from x 300 to 390, fills wall, towers and keep, so
// the whole castle darkens evenly to the right. The battlements start one unit above the bottom of
// their 7-unit height on each tower, which leaves no gap. The rectangle that shells keeps free
// must still enclose the castle and its flag if either moves.
void sandcastle(QPainter& p)
{
    QLinearGradient sand(300, 0, 390, 0);
    sand.setColorAt(0, QColor(236, 196, 120));
    sand.setColorAt(1, QColor(196, 150, 80));
    p.setBrush(sand);
    p.setPen(QPen(QColor(160, 120, 60), 1.0));
    p.drawRect(QRectF(308, 360, 72, 30));
    for (const double x : {302.0, 366.0}) {
        p.drawRect(QRectF(x, 338, 20, 52));
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(x + i * 7, 332, 6, 7));
    }
    p.drawRect(QRectF(332, 328, 24, 32));
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(332 + i * 9, 322, 6, 7));
    p.setBrush(QColor(120, 80, 40));
    p.drawChord(QRectF(336, 370, 16, 28), 0, 180 * 16);
    p.setPen(QPen(QColor(90, 60, 40), 1.2));
    p.drawLine(QPointF(344, 322), QPointF(344, 300));
    p.setPen(QPen(QColor(150, 20, 20), 0.6));
    p.setBrush(QColor(230, 40, 40));
    p.drawPath(closed_path({{344, 300}, {358, 305}, {344, 310}}));  // flag
}

void palm(QPainter& p)
{
    QPainterPath trunk;
    trunk.moveTo(470, picture_height_px);
    trunk.cubicTo(462, 370, 470, 300, 452, 236);
    trunk.lineTo(460, 234);
    trunk.cubicTo(480, 300, 474, 370, 488, picture_height_px);
    trunk.closeSubpath();
    QLinearGradient bark(455, 0, 485, 0);
    bark.setColorAt(0, QColor(180, 130, 70));
    bark.setColorAt(1, QColor(120, 80, 40));
    p.setBrush(bark);
    p.setPen(QPen(QColor(100, 70, 40), 1.0));
    p.drawPath(trunk);
    p.setPen(QPen(QColor(110, 75, 40), 1.0));
    for (int y = 250; y < 440; y += 12)
        p.drawLine(QPointF(459 + (y - 250) * 0.06, y), QPointF(471 + (y - 250) * 0.07, y + 3));
    // Seven fronds turn about the trunk's top in steps of 33 degrees, from -175 to 23. The
    // gradient is set in the turned coordinates, so every frond is dark at its root and light at
    // its tip.
    for (int i = 0; i < 7; ++i) {
        p.save();
        p.translate(456, 236);
        p.rotate(-175 + i * 33);
        QPainterPath frond;
        frond.moveTo(0, 0);
        frond.quadTo(24, -14, 52, 6);
        frond.quadTo(26, -2, 0, 0);
        QLinearGradient leaf(0, 0, 52, 0);
        leaf.setColorAt(0, QColor(40, 130, 50));
        leaf.setColorAt(1, QColor(110, 200, 80));
        p.setBrush(leaf);
        p.setPen(QPen(QColor(30, 100, 40), 0.8));
        p.drawPath(frond);
        p.restore();
    }
    // The two balls come after the fronds so that they lie over the point where the fronds meet.
    shaded_ball(p, QPointF(452, 242), 4, QColor(120, 80, 40));
    shaded_ball(p, QPointF(461, 243), 4, QColor(120, 80, 40));
}

// The child holds the kite line; the line and the kite's tail are common, the kite itself is not.
void child_and_kite_line(QPainter& p, int level_number)
{
    // Only the left hot-spot is read, since the line is painted once for both sides. The right one
    // must have the same place and size, or the line would miss the kite there.
    const QRect kite = twips_rect(level(level_number).difference(1).hot_spot[left_picture]);
    // QRect::bottom() is the last row inside the rectangle, so adding 1 gives its true lower edge.
    // That is the height at which paint_beach_difference puts the kite's lower tip.
    const QPointF tail_top(kite.center().x() + 0.5, kite.bottom() + 1);
    const QPointF hand(238, 300);
    p.setPen(QPen(QColor(80, 80, 80), 0.8));
    p.drawLine(tail_top, hand);
    QPainterPath tail;
    tail.moveTo(tail_top);
    tail.cubicTo(tail_top + QPointF(12, 12), tail_top + QPointF(-10, 26), tail_top + QPointF(6, 40));
    p.setPen(QPen(QColor(60, 60, 60), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
    p.setPen(Qt::NoPen);
    const QColor bows[] = {QColor(250, 200, 40), QColor(40, 160, 230), QColor(230, 60, 120)};
    for (int i = 0; i < 3; ++i) {
        // The bows sit at 30, 60 and 90 percent of the tail's length. The value must stay within 0
        // to 1, so a fourth bow would need a smaller step.
        const QPointF at = tail.pointAtPercent(0.3 + i * 0.3);
        p.setBrush(bows[i]);
        QPainterPath bow = closed_path({at, at + QPointF(-5, -3), at + QPointF(-5, 3)});
        bow.addPath(closed_path({at, at + QPointF(5, -3), at + QPointF(5, 3)}));
        p.drawPath(bow);
    }

    // The child: legs, shorts, shirt, raised arm, head with a sun hat.
    p.setPen(QPen(QColor(150, 100, 70), 3.0, Qt::SolidLine, Qt::RoundCap));
    // Limbs come first, so that shorts and shirt hide their upper ends. The raised arm ends at the
    // same point as the kite line.
    p.drawLine(QPointF(228, 326), QPointF(226, 344));
    p.drawLine(QPointF(236, 326), QPointF(239, 344));
    p.drawLine(QPointF(236, 306), hand);
    p.drawLine(QPointF(224, 306), QPointF(218, 322));
    p.setPen(QPen(QColor(30, 60, 120), 0.8));
    p.setBrush(QColor(50, 90, 170));
    p.drawRect(QRectF(224, 318, 16, 10));
    p.setBrush(QColor(250, 130, 40));
    p.setPen(QPen(QColor(170, 80, 20), 0.8));
    p.drawRoundedRect(QRectF(222, 302, 18, 20), 4, 4);
    p.setBrush(QColor(250, 210, 170));
    p.setPen(QPen(QColor(170, 120, 90), 0.8));
    p.drawEllipse(QPointF(231, 293), 7.5, 7.5);
    p.setBrush(QColor(250, 240, 160));
    p.setPen(QPen(QColor(180, 150, 60), 0.8));
    p.drawEllipse(QRectF(220, 284, 22, 6));
    p.drawChord(QRectF(224, 279, 14, 12), 0, 180 * 16);
    p.setPen(QPen(QColor(60, 40, 30), 1.2));
    p.drawPoint(QPointF(234, 293));
    p.drawArc(QRectF(231, 294, 5, 4), 200 * 16, 140 * 16);
}

void shells(QPainter& p, int level_number)
{
    const QList<QRect> avoid = hot_spots(level_number);
    Scatter scatter(424242u);
    const QColor colours[] = {QColor(250, 240, 230), QColor(240, 190, 200), QColor(200, 170, 140)};
    for (int i = 0; i < 40; ++i) {
        // The x range ends at 445 to stay clear of the palm: the widest shell reaches 3.6 * 1.3,
        // about 4.7 units, further, still left of the trunk's leftmost point at 452.
        const QPointF at(scatter.uniform(8, 445), scatter.uniform(shore + 20, 436));
        // The three rectangles keep shells off the towel, the sandcastle and the child, each with
        // a margin. Towel and castle are already painted and would be covered; the child comes
        // later and would cover the shell.
        if (near_any(at, 5, avoid, 8) || QRectF(46, 326, 116, 46).contains(at)
            || QRectF(296, 296, 92, 100).contains(at) || QRectF(212, 276, 36, 72).contains(at))
            continue;
        // Size and colour are drawn only for shells that are kept, so a changed hot-spot or
        // rectangle can alter all the shells after it.
        const double r = scatter.uniform(2.0, 3.6);
        p.setPen(QPen(QColor(150, 120, 90), 0.7));
        p.setBrush(colours[scatter.pick(3)]);
        p.drawEllipse(at, r * 1.3, r);
    }
}

void starfish(QPainter& p, QPointF c, double outer, const QColor& colour)
{
    const QPainterPath star = star_path(c, 5, outer, outer * 0.45, -std::numbers::pi / 2);
    QRadialGradient g(c, outer);
    g.setColorAt(0, shade(colour, 130));
    g.setColorAt(1, colour);
    p.setBrush(g);
    p.setPen(QPen(shade(colour, 60), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.drawPath(star);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 200));
    for (int i = 0; i < 5; ++i) {
        // The dots start at the same upward angle that star_path is given and advance by 72
        // degrees, at half the outer radius. With outer 11.5 the first one lies 5.75 above the
        // centre.
        const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
        p.drawEllipse(QPointF(c.x() + outer * 0.5 * std::cos(a), c.y() + outer * 0.5 * std::sin(a)), 1, 1);
    }
}

// The base is the hinge at the bottom, and the fan opens upwards from it, to 1.25 times the size
// at its middle. The ribs shorten from 1.15 to 0.99 times the size towards the sides, which keeps
// them inside the curved rim.
void scallop(QPainter& p, QPointF base, double size, const QColor& colour)
{
    QPainterPath fan;
    fan.moveTo(base);
    fan.lineTo(base + QPointF(-size, -size * 0.9));
    fan.quadTo(base + QPointF(0, -size * 1.6), base + QPointF(size, -size * 0.9));
    fan.closeSubpath();
    QLinearGradient g(base.x(), base.y() - size * 1.3, base.x(), base.y());
    g.setColorAt(0, shade(colour, 120));
    g.setColorAt(1, shade(colour, 85));
    p.setBrush(g);
    p.setPen(QPen(shade(colour, 60), 1.0));
    p.drawPath(fan);
    for (int i = -2; i <= 2; ++i)
        p.drawLine(base, base + QPointF(i * size * 0.4, -size * (1.15 - std::abs(i) * 0.08)));
    p.setBrush(shade(colour, 80));
    p.drawRect(QRectF(base.x() - 3, base.y() - 2, 6, 4));
}

// All parts are placed relative to c and reach about 12 units to each side, 12 up and 10 down. The
// caller clips to the hot-spot, so a larger crab would lose its claws. Legs and arms come before
// the body, which hides their inner ends.
void crab(QPainter& p, QPointF c)
{
    const QColor red(226, 60, 40);
    p.setPen(QPen(shade(red, 60), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        p.drawLine(c + QPointF(-6, 2 + i * 2), c + QPointF(-11, 5 + i * 2.5));
        p.drawLine(c + QPointF(6, 2 + i * 2), c + QPointF(11, 5 + i * 2.5));
    }
    p.drawLine(c + QPointF(-5, -2), c + QPointF(-8, -7));
    p.drawLine(c + QPointF(5, -2), c + QPointF(8, -7));
    p.setPen(QPen(shade(red, 60), 0.8));
    p.setBrush(red);
    p.drawEllipse(c + QPointF(-8.5, -8.5), 3.5, 3);
    p.drawEllipse(c + QPointF(8.5, -8.5), 3.5, 3);
    QRadialGradient body(c + QPointF(-2, -2), 10);
    body.setColorAt(0, QColor(255, 130, 100));
    body.setColorAt(1, red);
    p.setBrush(body);
    p.drawEllipse(c + QPointF(0, 2), 8, 5.5);
    p.setPen(QPen(QColor(30, 30, 30), 1.0));
    p.drawLine(c + QPointF(-2, -2), c + QPointF(-2, -5));
    p.drawLine(c + QPointF(2, -2), c + QPointF(2, -5));
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(-2, -5.5), 1.6, 1.6);
    p.drawEllipse(c + QPointF(2, -5.5), 1.6, 1.6);
}

void beach_ball(QPainter& p, QPointF c, double r)
{
    const QColor segments[] = {QColor(230, 40, 40),   QColor(255, 255, 255), QColor(40, 110, 230),
                               QColor(255, 255, 255), QColor(250, 200, 30),  QColor(255, 255, 255)};
    p.setPen(Qt::NoPen);
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    for (int i = 0; i < 6; ++i) {
        p.setBrush(segments[i]);
        // Slices of 60 degrees start at the top and go anticlockwise. The last starts at 390
        // degrees, which is the same as 30, and closes the circle.
        p.drawPie(box, (90 + i * 60) * 16, 60 * 16);
    }
    // A half-transparent wash over the finished slices, light at the upper left and dark at the
    // lower right, makes the flat disc look round.
    QRadialGradient light(c + QPointF(-r * 0.4, -r * 0.4), r * 1.5);
    light.setColorAt(0, QColor(255, 255, 255, 90));
    light.setColorAt(1, QColor(0, 0, 0, 70));
    p.setBrush(light);
    p.setPen(QPen(QColor(90, 90, 90), 1.0));
    p.drawEllipse(box);
    p.setBrush(Qt::white);
    p.drawEllipse(c, r * 0.18, r * 0.18);
}

}  // namespace

// The order is from back to front, and later steps count on it: waves leaves room for the dinghy,
// shells for the towel and castle, and the child is painted over the sand. The result is copied to
// both sides, so anything that should differ belongs in paint_beach_difference.
void paint_beach(QPainter& p, int level_number)
{
    sky_sea_sand(p);
    island_and_ships(p);
    waves(p, level_number);
    palm(p);
    umbrella_and_towel(p);
    sandcastle(p);
    shells(p, level_number);
    child_and_kite_line(p, level_number);
}

// Called once for each difference and side, with k counted from 1 and the painter clipped to hot.
// A side that paints nothing keeps the common background, and that absence is itself the
// difference. Pen and brush may be left changed, as the caller saves and restores the painter.
void paint_beach_difference(QPainter& p, int k, int side, const QRect& hot)
{
    const QRectF r(hot);
    const bool left = side == left_picture;
    const QPointF c(r.center().x() + 0.5, r.center().y() + 0.5);
    switch (k) {
    case 1: {  // the kite: red and yellow on the left, green and blue on the right
        const QPointF top(c.x(), r.top() + 1), bottom(c.x(), r.bottom());
        const QPointF west(r.left() + 1, r.top() + 9), east(r.right(), r.top() + 9);
        const QPointF middle(c.x(), r.top() + 9);
        const QColor a = left ? QColor(230, 40, 40) : QColor(40, 170, 70);
        const QColor b = left ? QColor(250, 210, 40) : QColor(40, 100, 230);
        p.setPen(QPen(QColor(40, 40, 40), 0.8));
        const QPointF quads[4][3] = {
            {top, west, middle}, {top, east, middle}, {west, bottom, middle}, {east, bottom, middle}};
        for (int i = 0; i < 4; ++i) {
            // Triangles 0 and 3 lie diagonally opposite, upper left and lower right, so the two
            // colours form a checker pattern.
            p.setBrush((i == 0 || i == 3) ? a : b);
            p.drawPolygon(quads[i], 3);
        }
        break;
    }
    case 2:  // an orange starfish on the left, a pink scallop shell on the right
        if (left)
            starfish(p, c + QPointF(0, 1), 11.5, QColor(245, 130, 40));
        else
            scallop(p, QPointF(c.x(), r.bottom() - 3), 12, QColor(245, 160, 190));
        break;
    case 3:  // a crab on the left, nothing on the right
        if (left)
            crab(p, c + QPointF(0, 1));
        break;
    case 4: {  // a sailboat: white sails on the left, red sails on the right
        const double mast = c.x() - 1;
        p.setPen(QPen(QColor(90, 60, 40), 1.2));
        // The mast ends one unit below the deck line, and the hull, drawn last, covers its foot.
        p.drawLine(QPointF(mast, r.top() + 1), QPointF(mast, r.bottom() - 5));
        const QColor sail = left ? QColor(252, 252, 255) : QColor(230, 50, 40);
        p.setPen(QPen(shade(sail, 60), 0.8));
        p.setBrush(sail);
        const QPointF main_sail[3] = {
            {mast + 1, r.top() + 2}, {mast + 1, r.bottom() - 6}, {mast + 15, r.bottom() - 6}};
        const QPointF jib[3] = {
            {mast - 1, r.top() + 4}, {mast - 1, r.bottom() - 6}, {mast - 13, r.bottom() - 6}};
        p.drawPolygon(main_sail, 3);
        p.drawPolygon(jib, 3);
        p.setBrush(QColor(40, 60, 120));
        p.setPen(QPen(QColor(20, 30, 60), 0.8));
        p.drawPath(closed_path({{r.left() + 2, r.bottom() - 6},
                                {r.right() - 2, r.bottom() - 6},
                                {r.right() - 6, r.bottom()},
                                {r.left() + 6, r.bottom()}}));  // hull
        break;
    }
    case 5:  // nothing on the left, a beach ball on the right
        if (!left)
            beach_ball(p, c, 11.5);
        break;
    default:
        break;
    }
}

}  // namespace pictures
