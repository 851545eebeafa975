// Level 3: a living room at dusk with a bookcase, a window, a sofa, a lamp, a rug and a cat; ten
// small things in it are the differences, two of them moved a little to the right.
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

// Paints the living room in two layers. paint_room draws the backdrop, which takes no side and so
// is the same for both pictures, working from the wall forwards to the cushion.
// paint_room_difference then paints one numbered object into the rectangle it is given, choosing
// its look by side, and has to come after the backdrop because it paints over it. The layers are
// tied together by the level's hot-spots: stars and shelf books keep clear of them, and the
// cushion is placed from one. Helpers set their own pen and brush and mostly leave them changed,
// so nothing may rely on the painter's earlier state.
constexpr double floor_top = 272;
// The glass spans x 324 to 466 and y 36 to 154. Sky, stars, frame and sill follow this rectangle,
// but the bars, the hill curves, the curtains and the rod use literal coordinates, so moving the
// window means changing those too.
const QRectF window_glass(324, 36, 142, 118);
const QColor shelf_back(112, 72, 44);

void wall_and_floor(QPainter& p)
{
    QLinearGradient wall(0, 0, 0, floor_top);
    wall.setColorAt(0, QColor(252, 236, 196));
    wall.setColorAt(1, QColor(240, 214, 164));
    p.fillRect(QRectF(0, 0, picture_width_px, floor_top), wall);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 200, 150, 110));
    // Stripes are 8 wide on a 28 pixel pitch, leaving 20 pixels of plain wall between them. Their
    // brush is translucent, so the wall gradient still shows through.
    for (int x = 10; x < picture_width_px; x += 28)
        p.drawRect(QRectF(x, 0, 8, floor_top));

    QLinearGradient wood(0, floor_top, 0, picture_height_px);
    wood.setColorAt(0, QColor(176, 116, 66));
    wood.setColorAt(1, QColor(206, 146, 88));
    p.fillRect(QRectF(0, floor_top, picture_width_px, picture_height_px - floor_top), wood);
    p.setPen(QPen(QColor(130, 80, 44), 1.0));
    // The fixed seed keeps the plank joints in the same places in every picture painted; otherwise
    // the floor itself would differ between the two.
    Scatter joints(9090u);
    for (double y = floor_top; y < picture_height_px; y += 22) {
        p.drawLine(QPointF(0, y), QPointF(picture_width_px, y));
        // One random start per 22 pixel row staggers the joints; within a row they repeat every
        // 120 pixels, so a start of 40 gives joints at 40, 160, 280 and so on.
        for (double x = joints.uniform(0, 90); x < picture_width_px; x += 120)
            p.drawLine(QPointF(x, y), QPointF(x, y + 22));
    }
    p.setPen(QPen(QColor(150, 100, 60), 1.0));
    p.setBrush(QColor(250, 248, 240));
    // The skirting board covers y 264 to 272 and is painted after the stripes and planks to hide
    // where they meet. It runs one pixel past each side so that its end outlines fall outside the
    // picture.
    p.drawRect(QRectF(-1, floor_top - 8, picture_width_px + 2, 8));
}

// Works from far to near: sky, stars, hills, then frame and bars, curtains and rod. Each later
// layer hides the edges of the earlier ones, so the order matters.
void window_view(QPainter& p, int level_number)
{
    QLinearGradient dusk(0, window_glass.top(), 0, window_glass.bottom());
    dusk.setColorAt(0, QColor(36, 44, 110));
    dusk.setColorAt(0.6, QColor(150, 90, 150));
    dusk.setColorAt(1, QColor(250, 160, 90));
    p.fillRect(window_glass, dusk);
    // The list holds the hot-spots of both pictures, so a star is left out on both sides even if
    // only one of them has an object there.
    const QList<QRect> avoid = hot_spots(level_number);
    Scatter scatter(31337u);
    p.setPen(Qt::NoPen);
    // Star centres stay between y 39 and 100, above the hills, whose curves never rise past y 120.
    // No star can therefore be cut by the ridge.
    for (int i = 0; i < 26; ++i) {
        const QPointF at(scatter.uniform(window_glass.left() + 3, window_glass.right() - 3),
                         scatter.uniform(window_glass.top() + 3, window_glass.top() + 64));
        // Radius 2 plus margin 2 keeps star centres at least 4 pixels from a hot-spot. A skipped
        // star has used two scatter values and a painted one uses a third for its opacity, so
        // moving a hot-spot can also change the stars that come after it.
        if (near_any(at, 2, avoid, 2))
            continue;
        // The opacity falls between 150 and 249, which makes some stars fainter than others.
        p.setBrush(QColor(255, 250, 210, 150 + scatter.pick(100)));
        p.drawEllipse(at, 1.2, 1.2);
    }
    // The outline starts and ends on the glass edges and its control points lie between them, so
    // the hills fill the lower glass without needing a clip.
    QPainterPath hills;
    hills.moveTo(window_glass.left(), 140);
    hills.cubicTo(360, 120, 400, 150, 430, 132);
    hills.cubicTo(450, 124, 460, 130, window_glass.right(), 136);
    hills.lineTo(window_glass.right(), window_glass.bottom());
    hills.lineTo(window_glass.left(), window_glass.bottom());
    p.setBrush(QColor(60, 50, 90));
    p.drawPath(hills);

    // Frame and bars; the bars run between the hot-spots in the glass.
    p.setPen(QPen(QColor(150, 120, 90), 1.0));
    p.setBrush(QColor(250, 248, 240));
    QPainterPath outer, glass, bars;
    outer.addRect(window_glass.adjusted(-6, -6, 6, 6));
    glass.addRect(window_glass);
    bars.addRect(QRectF(364, window_glass.top(), 8, window_glass.height()));
    bars.addRect(QRectF(window_glass.left(), 74, window_glass.width(), 5));
    // Subtracting the glass leaves a ring 6 pixels wide and keeps the view visible. Uniting the
    // bars into the same path avoids outlines being drawn across the point where they cross.
    p.drawPath(outer.subtracted(glass).united(bars));
    // The sill starts where the frame ends, 6 pixels below the glass, and reaches 6 pixels past
    // the frame on either side.
    p.drawRect(QRectF(window_glass.left() - 12, window_glass.bottom() + 6, window_glass.width() + 24, 7));

    // x is the left edge of a curtain 22 pixels wide at the top. The left one covers 298 to 320
    // and the frame begins at 318, so the curtains must be painted after the frame to hang in
    // front of it.
    for (const double x : {298.0, 470.0}) {
        QLinearGradient cloth(x, 0, x + 22, 0);
        cloth.setColorAt(0, QColor(200, 60, 70));
        cloth.setColorAt(0.5, QColor(240, 110, 110));
        cloth.setColorAt(1, QColor(190, 50, 60));
        p.setBrush(cloth);
        p.setPen(QPen(QColor(140, 30, 40), 1.0));
        QPainterPath curtain;
        curtain.moveTo(x, 22);
        curtain.lineTo(x + 22, 22);
        curtain.cubicTo(x + 16, 90, x + 26, 140, x + 20, 176);
        curtain.lineTo(x + 2, 176);
        curtain.cubicTo(x - 4, 140, x + 6, 90, x, 22);
        p.drawPath(curtain);
    }
    // The rod comes last so that it covers the top edges of both curtains at y 22.
    p.setPen(QPen(QColor(120, 90, 50), 3.0));
    p.drawLine(QPointF(292, 22), QPointF(492, 22));
}

// A book seen from its spine, lit from the left, with a gilt band near the top; highlight is the
// shade() percent of the lit edge.
void standing_book(QPainter& p, const QRectF& spine, const QColor& colour, int highlight)
{
    QLinearGradient g(spine.left(), 0, spine.right(), 0);
    g.setColorAt(0, shade(colour, highlight));
    g.setColorAt(1, shade(colour, 80));
    p.setBrush(g);
    p.setPen(QPen(shade(colour, 55), 0.8));
    p.drawRect(spine);
    p.setPen(QPen(QColor(250, 230, 160), 1.0));
    // The band is inset 1.5 pixels on each side, so even the narrowest shelf book, 5 pixels wide,
    // keeps a band 2 pixels long.
    p.drawLine(QPointF(spine.left() + 1.5, spine.top() + 4), QPointF(spine.right() - 1.5, spine.top() + 4));
}

// The bookcase leaves the two hot-spot columns on its shelves to the differences.
void bookcase(QPainter& p, int level_number)
{
    QLinearGradient wood(0, 0, 110, 0);
    wood.setColorAt(0, QColor(150, 96, 56));
    wood.setColorAt(1, QColor(120, 74, 40));
    p.setBrush(wood);
    p.setPen(QPen(QColor(80, 50, 26), 1.0));
    p.drawRect(QRectF(-1, 92, 108, 208));
    p.setBrush(shelf_back);
    // Tops and floors of the four openings, paired by index. Each floor is 6 pixels above the next
    // top, and that gap is the visible board; the two arrays have to be changed together.
    const double tops[] = {102, 142, 196, 254};
    const double floors[] = {136, 190, 248, 294};
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(6, tops[i], 94, floors[i] - tops[i]));

    const QList<QRect> avoid = hot_spots(level_number);
    Scatter scatter(5150u);
    const QColor spines[] = {QColor(200, 50, 50),  QColor(50, 110, 200), QColor(60, 160, 90),
                             QColor(240, 190, 50), QColor(150, 80, 170), QColor(240, 130, 50)};
    for (int i = 0; i < 4; ++i) {
        double x = 8;
        while (x < 96) {
            const double w = scatter.uniform(5, 10);
            // A book takes 65 to 92 percent of its opening's height, so it never touches the board
            // above. In the first opening, 34 pixels high, that is about 22 to 31 pixels.
            const double h = scatter.uniform(0.65, 0.92) * (floors[i] - tops[i]);
            const QRectF book(x, floors[i] - h, w, h);
            // The position advances before any test, so a rejected book leaves a gap of its own
            // width. Advancing only after painting would make the loop try again at the same place
            // with another random size.
            x += w + 1;
            // The opening ends at x 100, so a book that would pass 99 ends the row.
            if (book.right() > 99)
                break;
            bool clear = true;
            for (const QRect& a : avoid)
                clear = clear && !book.adjusted(-2, -2, 2, 2).intersects(QRectF(a));
            // A book is dropped if it comes within 2 pixels of a hot-spot. On the third shelf
            // everything starting left of x 60 is dropped as well, which keeps that end bare.
            if (!clear || (i == 2 && book.left() < 60))
                continue;
            // The argument of pick must match the number of spine colours. Only painted books draw
            // a colour, so a changed hot-spot alters the sizes and colours of the books that
            // follow.
            standing_book(p, book, spines[scatter.pick(6)], 120);
        }
    }
    // A plant pot on the third shelf, right of the difference-10 spot.
    p.setPen(QPen(QColor(140, 60, 30), 1.0));
    p.setBrush(QColor(210, 100, 60));
    // The pot's base is at y 248, the floor of the third opening. It is painted after the books
    // and covers any that stand behind it.
    p.drawRect(QRectF(62, 232, 16, 16));
    p.setBrush(QColor(60, 150, 70));
    p.setPen(QPen(QColor(30, 100, 40), 0.8));
    // The leaves fan out 4.5 pixels apart, and subtracting a negative amount lowers the outer
    // ones: the centres lie at y 228, 226, 224, 226 and 228.
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(70 + (i - 2) * 4.5, 224 - std::abs(i - 2) * -2.0), 4, 7);
}

void wall_clock_and_shelf(QPainter& p)
{
    const QPointF c(166, 50);
    // The ball serves as the clock's casing. The face drawn over it has radius 19, so a shaded
    // ring 5 pixels wide remains visible.
    shaded_ball(p, c, 24, QColor(70, 120, 180));
    p.setBrush(QColor(255, 252, 240));
    p.setPen(QPen(QColor(60, 60, 70), 1.0));
    p.drawEllipse(c, 19, 19);
    p.setPen(QPen(QColor(60, 60, 70), 1.6));
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6;
        p.drawLine(c + QPointF(15 * std::cos(a), 15 * std::sin(a)),
                   c + QPointF(17 * std::cos(a), 17 * std::sin(a)));
    }
    p.setPen(QPen(QColor(30, 30, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
    // The long hand points straight up and the shorter one a little below right, so the clock
    // reads about four. The red hand is about 14 pixels long and stops short of the hour marks,
    // which start at 15.
    p.drawLine(c, c + QPointF(0, -12));
    p.drawLine(c, c + QPointF(8, 4));
    p.setPen(QPen(QColor(210, 40, 40), 1.0));
    p.drawLine(c, c + QPointF(-10, 10));

    // Wall shelf with books and a pot; the difference-9 vase stands on its right end.
    p.setPen(QPen(QColor(90, 60, 30), 1.0));
    p.setBrush(QColor(160, 110, 60));
    p.drawRect(QRectF(200, 81, 100, 5));
    p.drawLine(QPointF(214, 86), QPointF(220, 96));
    p.drawLine(QPointF(286, 86), QPointF(280, 96));
    const QColor spines[] = {QColor(60, 140, 200), QColor(220, 80, 60), QColor(250, 200, 60),
                             QColor(90, 170, 90)};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(spines[i]);
        p.setPen(QPen(shade(spines[i], 55), 0.8));
        // Heights alternate between 16 and 20, and the top is computed from the height so that
        // every book rests on the shelf at y 81.
        p.drawRect(QRectF(206 + i * 8, 81 - (16 + (i % 2) * 4), 7, 16 + (i % 2) * 4));
    }
    p.setBrush(QColor(210, 100, 60));
    p.setPen(QPen(QColor(140, 60, 30), 0.8));
    p.drawRect(QRectF(244, 70, 10, 11));
    p.setBrush(QColor(240, 90, 140));
    p.drawEllipse(QPointF(249, 66), 4, 4);
}

// Paints lamp, sofa, rug and table in that order, each from its rear parts to its front ones. All
// coordinates are literal picture pixels, so a piece can only be moved by editing its numbers.
void sofa_table_lamp(QPainter& p)
{
    // Floor lamp behind the sofa's right arm.
    p.setPen(QPen(QColor(70, 60, 50), 3.0));
    p.drawLine(QPointF(306, 132), QPointF(306, 296));
    p.setBrush(QColor(70, 60, 50));
    p.drawEllipse(QPointF(306, 298), 10, 3);
    QLinearGradient shadeFill(284, 0, 328, 0);
    shadeFill.setColorAt(0, QColor(250, 210, 120));
    shadeFill.setColorAt(0.5, QColor(255, 240, 190));
    shadeFill.setColorAt(1, QColor(240, 190, 100));
    p.setBrush(shadeFill);
    p.setPen(QPen(QColor(180, 130, 60), 1.0));
    // The shade reaches down to y 136 while the pole starts at 132, so painting the shade
    // afterwards hides the pole's top end.
    p.drawPath(closed_path({{292, 108}, {320, 108}, {330, 136}, {282, 136}}));  // lampshade

    // The gradient is set in picture coordinates rather than per shape, so back, seat and arms
    // blend as one piece of cloth. The arms come last and overlap the ends of the other two.
    QLinearGradient cloth(0, 176, 0, 290);
    cloth.setColorAt(0, QColor(90, 170, 170));
    cloth.setColorAt(1, QColor(40, 120, 130));
    p.setBrush(cloth);
    p.setPen(QPen(QColor(30, 90, 100), 1.2));
    p.drawRoundedRect(QRectF(136, 178, 148, 64), 14, 14);
    p.drawRoundedRect(QRectF(126, 232, 168, 40), 8, 8);
    p.drawRoundedRect(QRectF(118, 212, 26, 66), 10, 10);
    p.drawRoundedRect(QRectF(276, 212, 26, 66), 10, 10);
    p.setBrush(QColor(250, 200, 80));
    p.drawRoundedRect(QRectF(150, 200, 34, 30), 8, 8);
    p.setBrush(QColor(240, 110, 110));
    p.drawRoundedRect(QRectF(236, 200, 34, 30), 8, 8);
    p.setPen(QPen(QColor(70, 50, 30), 3.0));
    p.drawLine(QPointF(132, 278), QPointF(132, 288));
    p.drawLine(QPointF(288, 278), QPointF(288, 288));

    const QRectF rug(96, 330, 272, 82);
    // The radius is half the rug's width. Above and below the centre the rug is only 41 pixels
    // deep, so there the colour gets about 30 percent of the way to the outer shade.
    QRadialGradient weave(rug.center(), 136);
    weave.setColorAt(0, QColor(240, 200, 120));
    weave.setColorAt(1, QColor(200, 90, 70));
    p.setBrush(weave);
    p.setPen(QPen(QColor(150, 60, 50), 1.5));
    p.drawEllipse(rug);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 240, 200, 160), 2.0, Qt::DashLine));
    p.drawEllipse(rug.adjusted(14, 8, -14, -8));

    // Coffee table on the rug with a cup and a fruit bowl.
    p.setPen(QPen(QColor(90, 56, 30), 3.0));
    // The legs start at y 312, inside the table top that ends at 314, and are painted first so
    // that the top covers their upper ends.
    for (const double x : {160.0, 176.0, 244.0, 260.0})
        p.drawLine(QPointF(x, 312), QPointF(x, 350));
    QLinearGradient top(0, 300, 0, 316);
    top.setColorAt(0, QColor(190, 130, 80));
    top.setColorAt(1, QColor(140, 90, 50));
    p.setBrush(top);
    p.setPen(QPen(QColor(90, 56, 30), 1.0));
    p.drawRoundedRect(QRectF(148, 302, 124, 12), 4, 4);
    p.setBrush(QColor(250, 250, 250));
    p.drawRoundedRect(QRectF(170, 290, 12, 12), 2, 2);
    p.setBrush(QColor(80, 150, 220));
    // Qt measures these angles in sixteenths of a degree, counter-clockwise from the right.
    // Starting at 180 and spanning 180 gives the lower half, a bowl with its flat rim at y 300.
    p.drawChord(QRectF(218, 288, 40, 24), 180 * 16, 180 * 16);
    shaded_ball(p, QPointF(232, 296), 5, QColor(230, 60, 40));
    shaded_ball(p, QPointF(243, 295), 5, QColor(250, 190, 40));
}

// Places the cushion from the left picture's hot-spot for difference 6, the cat, and uses it on
// both sides. The cushion therefore follows the cat when the level data changes, provided that
// hot-spot is the same in both pictures.
void cushion(QPainter& p, int level_number)
{
    const QRect hot = twips_rect(level(level_number).difference(6).hot_spot[left_picture]);
    // QRect::bottom() is top plus height minus 1. For a hot-spot with top 100 and height 40 the
    // pad runs from 127 to 147, and paint_room_difference puts the cat's feet at 137, exactly
    // halfway down.
    const QRectF pad(hot.left() - 12, hot.bottom() - 12, hot.width() + 24, 20);
    QLinearGradient g(0, pad.top(), 0, pad.bottom());
    g.setColorAt(0, QColor(170, 120, 220));
    g.setColorAt(1, QColor(110, 70, 170));
    p.setBrush(g);
    p.setPen(QPen(QColor(80, 50, 130), 1.0));
    p.drawEllipse(pad);
}

// Draws in coordinates relative to the feet, with up being negative; the ear tips are 39 pixels
// above them. The tail comes first so that the body covers its root. Save and restore keep the
// translation from shifting whatever is painted next.
void cat(QPainter& p, QPointF feet, const QColor& fur, const QColor& belly)
{
    p.save();
    p.translate(feet);
    p.setPen(QPen(shade(fur, 50), 1.0));
    p.setBrush(fur);
    QPainterPath tail;
    tail.moveTo(8, -2);
    tail.cubicTo(20, -2, 20, -14, 16, -22);
    tail.lineTo(13, -21);
    tail.cubicTo(17, -13, 14, -6, 6, -6);
    p.drawPath(tail);
    p.drawEllipse(QRectF(-11, -22, 22, 22));
    p.setBrush(belly);
    p.drawEllipse(QRectF(-5, -16, 10, 15));
    p.setBrush(fur);
    QPainterPath head;
    head.addEllipse(QRectF(-10, -36, 20, 17));
    head.moveTo(-9, -30);
    head.lineTo(-8, -39);
    head.lineTo(-3, -34);
    head.moveTo(9, -30);
    head.lineTo(8, -39);
    head.lineTo(3, -34);
    head.setFillRule(Qt::WindingFill);
    p.drawPath(head.simplified());
    p.setBrush(QColor(120, 200, 90));
    p.setPen(QPen(QColor(20, 20, 20), 0.8));
    p.drawEllipse(QPointF(-4, -28.5), 2.2, 2.6);
    p.drawEllipse(QPointF(4, -28.5), 2.2, 2.6);
    p.setBrush(QColor(240, 130, 150));
    p.drawEllipse(QPointF(0, -25), 1.4, 1.0);
    p.setPen(QPen(QColor(60, 60, 60), 0.6));
    p.drawLine(QPointF(2, -24), QPointF(9, -25));
    p.drawLine(QPointF(-2, -24), QPointF(-9, -25));
    p.restore();
}

void toy_car(QPainter& p, QPointF at)  // at: top-left of a 25 x 20 box
{
    p.save();
    p.translate(at);
    p.setPen(QPen(QColor(120, 20, 20), 0.8));
    p.setBrush(QColor(230, 40, 40));
    p.drawPath(closed_path({{0, 14}, {1, 8}, {6, 7}, {9, 1}, {18, 1}, {21, 7}, {25, 9}, {25, 14}}));  // body
    p.setBrush(QColor(140, 210, 250));
    p.drawRect(QRectF(10, 2.5, 3.5, 4.5));
    p.drawRect(QRectF(15, 2.5, 3.5, 4.5));
    p.setBrush(QColor(250, 220, 60));
    p.drawRect(QRectF(2, 9, 3, 2));
    p.setBrush(QColor(30, 30, 30));
    // The wheels come after the body and cover its lower edge. They reach y 19, which is why the
    // box is 20 high although the body ends at 14.
    p.drawEllipse(QPointF(6, 15), 4, 4);
    p.drawEllipse(QPointF(19, 15), 4, 4);
    p.setBrush(QColor(200, 200, 200));
    p.drawEllipse(QPointF(6, 15), 1.5, 1.5);
    p.drawEllipse(QPointF(19, 15), 1.5, 1.5);
    p.restore();
}

void framed_picture(QPainter& p, QPointF at)  // at: top-left of a 25 x 23 frame
{
    const QRectF frame(at, QSizeF(25, 23));
    p.setPen(QPen(QColor(120, 80, 20), 1.0));
    p.setBrush(QColor(210, 160, 50));
    p.drawRect(frame);
    const QRectF art = frame.adjusted(4, 4, -4, -4);
    // This local gradient hides the kit's sky() function for the rest of the method.
    QLinearGradient sky(0, art.top(), 0, art.bottom());
    sky.setColorAt(0, QColor(40, 90, 200));
    sky.setColorAt(1, QColor(140, 200, 250));
    p.setBrush(sky);
    p.drawRect(art);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 140, 60));
    p.drawChord(QRectF(art.left() - 4, art.bottom() - 6, art.width() * 0.8, 12), 0, 180 * 16);
    p.setBrush(QColor(250, 220, 40));
    p.drawEllipse(QPointF(art.right() - 4, art.top() + 4), 2.5, 2.5);
    p.setPen(QPen(QColor(90, 60, 30), 0.8));
    p.drawLine(QPointF(frame.center().x(), frame.top()), QPointF(frame.center().x() - 4, frame.top() - 3));
}

void moon(QPainter& p, QPointF c, double r, bool full)
{
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    if (!full) {
        QPainterPath bite;
        // The cut-out circle sits up and to the right and reaches past the disc's edge, so what
        // remains is an open crescent lit at the lower left. For radius 13 its centre is offset by
        // 7.15 and -2.6 and its radius is 11.7. Cutting the path, rather than painting over it,
        // lets the sky show through.
        bite.addEllipse(c + QPointF(r * 0.55, -r * 0.2), r * 0.9, r * 0.9);
        disc = disc.subtracted(bite);
    }
    QRadialGradient glow(c + QPointF(-r * 0.3, -r * 0.3), r * 1.4);
    glow.setColorAt(0, QColor(255, 255, 230));
    glow.setColorAt(1, QColor(240, 220, 140));
    p.setBrush(glow);
    p.setPen(QPen(QColor(220, 190, 110), 0.8));
    p.drawPath(disc);
    // The craters have fixed pixel offsets and sizes that do not scale with the radius. The second
    // would lie in the part cut from the crescent, so they belong to the full moon only.
    if (full) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 200, 140));
        p.drawEllipse(c + QPointF(-4, 3), 3, 3);
        p.drawEllipse(c + QPointF(5, -4), 2, 2);
    }
}

// The ship reaches 9 pixels above the given centre and 12 below it. The dome is painted before the
// hull, which hides its flat edge, and the beam starts where the hull ends and fades downwards.
void ufo(QPainter& p, QPointF c)
{
    p.setPen(QPen(QColor(60, 90, 60), 0.8));
    p.setBrush(QColor(150, 240, 170, 220));
    p.drawChord(QRectF(c.x() - 6, c.y() - 9, 12, 12), 0, 180 * 16);
    QLinearGradient hull(0, c.y() - 3, 0, c.y() + 5);
    hull.setColorAt(0, QColor(230, 230, 240));
    hull.setColorAt(1, QColor(120, 120, 140));
    p.setBrush(hull);
    p.setPen(QPen(QColor(60, 60, 80), 0.8));
    p.drawEllipse(QRectF(c.x() - 11.5, c.y() - 4, 23, 9));
    p.setPen(Qt::NoPen);
    const QColor lights[] = {QColor(250, 60, 60), QColor(250, 220, 40), QColor(60, 200, 250)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(lights[i]);
        p.drawEllipse(QPointF(c.x() - 6 + i * 6, c.y() + 1), 1.8, 1.8);
    }
    QLinearGradient beam(0, c.y() + 5, 0, c.y() + 12);
    beam.setColorAt(0, QColor(250, 250, 160, 200));
    beam.setColorAt(1, QColor(250, 250, 160, 40));
    p.setBrush(beam);
    const QPointF cone[4] = {
        {c.x() - 4, c.y() + 5}, {c.x() + 4, c.y() + 5}, {c.x() + 9, c.y() + 12}, {c.x() - 9, c.y() + 12}};
    p.drawPolygon(cone, 4);
}

// Built upwards from the middle of the stand's bottom edge, reaching 23 pixels above it.
void globe(QPainter& p, QPointF base)
{
    p.setPen(QPen(QColor(90, 60, 30), 1.0));
    p.setBrush(QColor(150, 100, 50));
    p.drawRect(QRectF(base.x() - 6, base.y() - 3, 12, 3));
    p.drawLine(QPointF(base.x(), base.y() - 3), QPointF(base.x(), base.y() - 6));
    const QPointF c(base.x(), base.y() - 14);
    shaded_ball(p, c, 9, QColor(60, 140, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 180, 80));
    p.drawEllipse(c + QPointF(-3, -3), 4, 3);
    p.drawEllipse(c + QPointF(4, 3), 3, 4);
    p.setPen(QPen(QColor(200, 170, 60), 1.2));
    p.setBrush(Qt::NoBrush);
    // The arc runs from 200 to 340 degrees, through the bottom, so it cradles the ball from below.
    // Its radius of 11 against the ball's 9 brings it down to the top of the stand.
    p.drawArc(QRectF(c.x() - 11, c.y() - 11, 22, 22), 200 * 16, 140 * 16);
}

// Placed by the bottom centre like the globe and also 23 pixels tall, so either one fills the same
// spot. Ears and body come before the head, which overlaps them.
void teddy(QPainter& p, QPointF base)
{
    const QColor fur(170, 110, 60);
    p.setPen(QPen(shade(fur, 55), 0.8));
    p.setBrush(fur);
    p.drawEllipse(QRectF(base.x() - 8, base.y() - 13, 16, 13));
    p.drawEllipse(QPointF(base.x() - 9, base.y() - 3), 3.5, 3);
    p.drawEllipse(QPointF(base.x() + 9, base.y() - 3), 3.5, 3);
    p.drawEllipse(QPointF(base.x() - 6, base.y() - 20), 3, 3);
    p.drawEllipse(QPointF(base.x() + 6, base.y() - 20), 3, 3);
    p.drawEllipse(QPointF(base.x(), base.y() - 16), 7, 6.5);
    p.setBrush(QColor(230, 190, 140));
    p.drawEllipse(QPointF(base.x(), base.y() - 14), 3, 2.2);
    p.drawEllipse(QPointF(base.x(), base.y() - 7), 4.5, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 20, 20));
    p.drawEllipse(QPointF(base.x() - 2.5, base.y() - 18), 1, 1);
    p.drawEllipse(QPointF(base.x() + 2.5, base.y() - 18), 1, 1);
    p.drawEllipse(QPointF(base.x(), base.y() - 14.6), 1.1, 0.8);
}

void vase(QPainter& p, const QRectF& r, bool round)
{
    QPainterPath body;
    if (round) {
        body.addEllipse(QRectF(r.center().x() - 7, r.bottom() - 12, 14, 12));
        body.addRect(QRectF(r.center().x() - 3, r.top() + 2, 6, 6));
    } else {
        body.addRect(QRectF(r.center().x() - 5, r.top() + 5, 10, r.height() - 5));
        body.addRect(QRectF(r.center().x() - 2, r.top() + 1, 4, 5));
    }
    // The bottle's neck and body overlap by one pixel. Winding fill counts such an overlap as
    // inside, where the default odd-even rule would leave a hole, and simplified() then removes
    // the inner edges from the outline.
    body.setFillRule(Qt::WindingFill);
    const QColor c = round ? QColor(50, 90, 210) : QColor(250, 200, 40);
    QLinearGradient g(r.left(), 0, r.right(), 0);
    g.setColorAt(0, shade(c, 130));
    g.setColorAt(1, shade(c, 75));
    p.setBrush(g);
    p.setPen(QPen(shade(c, 55), 0.8));
    p.drawPath(body.simplified());
}

// Both forms end 3 pixels above the bottom of the rectangle, so the book appears to lie on the
// same surface whether it is open or closed.
void lying_book(QPainter& p, const QRectF& r, bool open)
{
    if (open) {
        p.setPen(QPen(QColor(120, 110, 90), 0.8));
        p.setBrush(QColor(250, 250, 240));
        p.drawRoundedRect(QRectF(r.left() + 1, r.bottom() - 15, 11.5, 12), 1, 1);
        p.drawRoundedRect(QRectF(r.left() + 12.5, r.bottom() - 15, 11.5, 12), 1, 1);
        p.setPen(QPen(QColor(150, 150, 150), 0.7));
        for (int i = 0; i < 4; ++i) {
            const double y = r.bottom() - 12 + i * 2.4;
            p.drawLine(QPointF(r.left() + 3, y), QPointF(r.left() + 10.5, y));
            p.drawLine(QPointF(r.left() + 14.5, y), QPointF(r.left() + 22, y));
        }
    } else {
        p.setPen(QPen(QColor(30, 80, 40), 0.8));
        p.setBrush(QColor(60, 150, 70));
        p.drawRoundedRect(QRectF(r.left() + 3, r.bottom() - 14, 19, 11), 1.5, 1.5);
        p.setBrush(QColor(250, 250, 240));
        p.drawRect(QRectF(r.left() + 4, r.bottom() - 5, 17, 2));
        p.setBrush(QColor(250, 210, 60));
        p.drawRect(QRectF(r.left() + 8, r.bottom() - 11, 9, 3));
    }
}

}  // namespace

// The order decides what hides what. For example, the lampshade spans x 282 to 330 and overlaps
// the left curtain at 298 to 320, so the window has to be painted before the lamp.
void paint_room(QPainter& p, int level_number)
{
    wall_and_floor(p);
    window_view(p, level_number);
    bookcase(p, level_number);
    wall_clock_and_shelf(p);
    sofa_table_lamp(p);
    cushion(p, level_number);
}

// hot is the rectangle for this difference on this side, in picture pixels, and everything is
// positioned from it. Any side other than left_picture counts as the right one, and a k outside 1
// to 10 paints nothing.
void paint_room_difference(QPainter& p, int k, int side, const QRect& hot)
{
    const QRectF r(hot);
    const bool left = side == left_picture;
    const QPointF c(r.center().x() + 0.5, r.center().y() + 0.5);
    switch (k) {
    case 1:  // three books on the left, an empty shelf corner on the right
        // The right side needs no painting because bookcase already kept its books away from the
        // hot-spot. The three spines differ in height but all end one pixel above the rectangle's
        // bottom.
        if (left) {
            standing_book(p, QRectF(r.left() + 7, r.bottom() - 20, 6, 19), QColor(210, 50, 50), 125);
            standing_book(p, QRectF(r.left() + 13.5, r.bottom() - 23, 5, 22), QColor(250, 200, 50), 125);
            standing_book(p, QRectF(r.left() + 19, r.bottom() - 18, 5, 17), QColor(50, 110, 210), 125);
        }
        break;
    case 2:  // a toy car, 8 pixels further right on the right picture
    case 4:  // a framed picture, likewise moved
        // Nothing here depends on the side: the shift comes entirely from the rectangle passed in,
        // so it is changed in the level's hot-spots and not here.
        if (k == 2)
            toy_car(p, QPointF(r.left() + 4, r.bottom() - 21));
        else
            framed_picture(p, QPointF(r.left() + 4, r.top() + 1));
        break;
    case 3: {  // a red ball on the left, a blue and yellow one on the right
        const QColor colour = left ? QColor(230, 40, 40) : QColor(40, 90, 220);
        shaded_ball(p, c, 10.5, colour);
        p.setPen(QPen(left ? QColor(255, 255, 255) : QColor(250, 210, 40), 3.0));
        p.setBrush(Qt::NoBrush);
        // The arcs cover 60 to 120 and 240 to 300 degrees, giving a band at the top and one at the
        // bottom. The 3 pixel pen is centred on the ball's edge, so the bands stand out 1.5 pixels
        // beyond it.
        p.drawArc(QRectF(c.x() - 10.5, c.y() - 10.5, 21, 21), 60 * 16, 60 * 16);
        p.drawArc(QRectF(c.x() - 10.5, c.y() - 10.5, 21, 21), 240 * 16, 60 * 16);
        break;
    }
    case 5:  // a closed green book on the left, an open book on the right
        lying_book(p, r, !left);
        break;
    case 6:  // a ginger cat on the left, a black cat on the right
        // Both cats share one position and differ only in colour. Moving the feet 3 pixels left of
        // centre makes room for the tail, which sticks out on the right.
        if (left)
            cat(p, QPointF(c.x() - 3, r.bottom() - 3), QColor(240, 150, 50), QColor(255, 235, 200));
        else
            cat(p, QPointF(c.x() - 3, r.bottom() - 3), QColor(45, 45, 55), QColor(250, 250, 250));
        break;
    case 7:  // nothing in the sky on the left, a flying saucer on the right
        // On the left the sky stays bare, since window_view also leaves stars out of this
        // hot-spot.
        if (!left)
            ufo(p, c + QPointF(0, -3));
        break;
    case 8:  // a crescent moon on the left, a full moon on the right
        moon(p, c, 13, !left);
        break;
    case 9:  // a round blue vase on the left, a tall yellow bottle on the right
        // Trimming 5 pixels from each side does not move the vase, which is placed from the
        // centre; it only makes the light-to-dark gradient steeper.
        vase(p, r.adjusted(5, 0, -5, 0), left);
        break;
    case 10:  // a globe on the left, a teddy bear on the right
        if (left)
            globe(p, QPointF(c.x(), r.bottom()));
        else
            teddy(p, QPointF(c.x(), r.bottom()));
        break;
    default:
        break;
    }
}

}  // namespace pictures
