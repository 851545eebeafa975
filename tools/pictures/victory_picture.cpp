// The victory picture: a red burst with streamers and confetti, the congratulations in red, a
// bunch of balloons and two laughing faces.
#include "core/picture_texts.h"
#include "tools/pictures/picture_kit.h"
#include "tools/pictures/scenes.h"

#include <QRadialGradient>

namespace pictures {
namespace {

// The streamers index this with i % 6 and the confetti passes 6 to pick(), so a change in the
// number of colours must reach both. The balloons name entries 0 to 4 directly.
const QColor party[] = {QColor(230, 40, 50),  QColor(250, 190, 30), QColor(40, 170, 90),
                        QColor(40, 120, 230), QColor(170, 70, 200), QColor(250, 120, 170)};

void burst(QPainter& p, QPointF centre)
{
    const QPainterPath star = star_path(centre, 20, 150, 78, 0, 0.72);
    QRadialGradient fire(centre, 150);
    fire.setColorAt(0, QColor(255, 240, 120));
    fire.setColorAt(0.35, QColor(255, 140, 40));
    fire.setColorAt(1, QColor(220, 20, 30));
    p.setBrush(fire);
    // The miter join keeps the star's points sharp.
    p.setPen(QPen(QColor(170, 10, 20), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(star);
}

void streamers(QPainter& p)
{
    // Eight ribbons hang 80 apart, from x = 30 to x = 590.
    for (int i = 0; i < 8; ++i) {
        const double x = 30 + i * 80;
        QPainterPath ribbon;
        // Starting above the top edge keeps the round cap out of sight.
        ribbon.moveTo(x, -4);
        for (int j = 0; j < 5; ++j) {
            const double y = j * 36.0;
            // The sign flips with each segment and again with each ribbon, so neighbours mirror
            // each other: ribbon 0 first bends left (-16), ribbon 1 right (+16). A quadratic curve
            // goes only halfway to its control point, so the visible swing is about 8.
            const double swing = (j % 2 == 0 ? 16 : -16) * ((i % 2) ? 1 : -1);
            ribbon.quadTo(x + swing, y + 18, x, y + 36);
        }
        // drawPath() would also fill the open curve with the current brush.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(party[i % 6], 5.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(ribbon);
        p.setPen(QPen(shade(party[i % 6], 140), 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(ribbon.translated(-1.5, 0));
    }
}

void confetti(QPainter& p)
{
    Scatter scatter(8675309u);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 150; ++i) {
        const QPointF at(scatter.uniform(14, 612), scatter.uniform(14, 250));
        // Each piece is drawn about the origin and then placed by the transform; without the
        // restore, the shifts and turns would add up from piece to piece.
        p.save();
        p.translate(at);
        p.rotate(scatter.uniform(0, 180));
        p.setBrush(party[scatter.pick(6)]);
        if (scatter.pick(3) == 0)
            p.drawEllipse(QPointF(0, 0), 2.5, 2.5);
        else
            p.drawRect(QRectF(-4, -1.8, 8, 3.6));
        p.restore();
    }
}

// r is half the balloon's width; its half-height is 1.2 r, which puts the knot at the lowest
// point. For r = 34 and a centre at y = 420, the knot is at y = 460.8. The string comes first so
// that body and tie cover its upper end.
void balloon(QPainter& p, QPointF centre, double r, const QColor& colour, QPointF knot_to)
{
    const QPointF knot = centre + QPointF(0, r * 1.2);
    QPainterPath string;
    string.moveTo(knot);
    string.cubicTo(knot + QPointF(10, 30), knot_to + QPointF(-10, -30), knot_to);
    p.setPen(QPen(QColor(120, 120, 120), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(string);
    QRadialGradient g(centre + QPointF(-r * 0.35, -r * 0.45), r * 1.5);
    g.setColorAt(0, shade(colour, 175));
    g.setColorAt(0.4, colour);
    g.setColorAt(1, shade(colour, 65));
    p.setBrush(g);
    p.setPen(QPen(shade(colour, 55), 1.2));
    p.drawEllipse(QRectF(centre.x() - r, centre.y() - r * 1.2, 2 * r, 2.4 * r));
    // The tie begins 2 above the knot, overlapping the body so that no gap shows.
    const QPointF tie[3] = {knot + QPointF(0, -2), knot + QPointF(-5, 6), knot + QPointF(5, 6)};
    p.setBrush(shade(colour, 80));
    p.drawPolygon(tie, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(centre + QPointF(-r * 0.4, -r * 0.55), r * 0.18, r * 0.32);
}

// All positions and sizes are fractions of r measured from c, so the face scales as a whole, but
// the pen widths are fixed.
void laughing_face(QPainter& p, QPointF c, double r, const QColor& skin)
{
    QRadialGradient g(c + QPointF(-r * 0.3, -r * 0.35), r * 1.4);
    g.setColorAt(0, shade(skin, 125));
    g.setColorAt(1, shade(skin, 85));
    p.setBrush(g);
    p.setPen(QPen(shade(skin, 50), 2.0));
    p.drawEllipse(c, r, r);

    // Squeezed-shut eyes, rosy cheeks, tears of joy.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 30, 20), 3.5, Qt::SolidLine, Qt::RoundCap));
    // s mirrors the shape: -1 is the left side, 1 the right.
    for (const int s : {-1, 1}) {
        QPainterPath eye;
        eye.moveTo(c + QPointF(s * r * 0.52, -r * 0.18));
        eye.quadTo(c + QPointF(s * r * 0.36, -r * 0.48), c + QPointF(s * r * 0.18, -r * 0.2));
        p.drawPath(eye);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 120, 120, 150));
    p.drawEllipse(c + QPointF(-r * 0.6, r * 0.12), r * 0.16, r * 0.1);
    p.drawEllipse(c + QPointF(r * 0.6, r * 0.12), r * 0.16, r * 0.1);
    p.setBrush(QColor(90, 170, 250));
    for (const int s : {-1, 1}) {
        QPainterPath tear;
        const QPointF top = c + QPointF(s * r * 0.62, -r * 0.12);
        tear.moveTo(top);
        // The first curve bulges outwards by s and the second returns on the inner side, closing
        // the drop at its tip.
        tear.quadTo(top + QPointF(s * r * 0.14, r * 0.2), top + QPointF(0, r * 0.24));
        tear.quadTo(top + QPointF(-s * r * 0.1, r * 0.16), top);
        p.drawPath(tear);
    }

    // Wide open laughing mouth with teeth and tongue.
    QPainterPath mouth;
    mouth.moveTo(c + QPointF(-r * 0.55, r * 0.08));
    mouth.lineTo(c + QPointF(r * 0.55, r * 0.08));
    // The controls lie 0.75 r down, but the curve's lowest point is 0.08 r + 0.75 * 0.67 r, about
    // 0.58 r.
    mouth.cubicTo(c + QPointF(r * 0.5, r * 0.75), c + QPointF(-r * 0.5, r * 0.75),
                  c + QPointF(-r * 0.55, r * 0.08));
    p.setBrush(QColor(120, 20, 30));
    p.setPen(QPen(QColor(70, 20, 20), 2.0));
    p.drawPath(mouth);
    p.save();
    // The tongue reaches down to 0.74 r, past the lip at 0.58 r, and the teeth are a plain
    // rectangle, so both are cut to the mouth. The restore lifts the clip, which would otherwise
    // hide whatever is painted next.
    p.setClipPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(c.x() - r * 0.55, c.y() + r * 0.08, r * 1.1, r * 0.13));
    p.setBrush(QColor(240, 110, 120));
    p.drawEllipse(c + QPointF(0, r * 0.56), r * 0.3, r * 0.18);
    p.restore();
}

}  // namespace

QImage victory_picture(int scale)
{
    QImage image = canvas(screen_picture_size(), scale, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Later painting covers earlier, so the confetti falls over both the streamers and the burst.
    streamers(p);
    burst(p, QPointF(313, 96));
    confetti(p);

    // The congratulations with an outline and a soft shadow, fitted to the width.
    const QString words = QString::fromUtf8(picture_text::victory);
    const QRectF box(28, 268, 570, 62);
    const QPainterPath text = text_fitted(words, chinese_font(64, true, false), box);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    // The shadow reuses the same path, shifted 4 right and down, and must precede the lettering
    // that covers most of it.
    p.drawPath(text.translated(4, 4));
    outlined_text(p, text, box, QColor(120, 0, 10), 5.0, QColor(255, 60, 60), QColor(200, 0, 20));

    // All five strings end at this point. The two lower balloons come last so that they hide the
    // strings passing behind them.
    const QPointF hand(150, 590);
    balloon(p, QPointF(70, 420), 34, party[0], hand);
    balloon(p, QPointF(150, 395), 36, party[3], hand);
    balloon(p, QPointF(230, 425), 33, party[1], hand);
    balloon(p, QPointF(108, 488), 30, party[2], hand);
    balloon(p, QPointF(196, 494), 30, party[4], hand);

    laughing_face(p, QPointF(420, 478), 62, QColor(250, 210, 60));
    laughing_face(p, QPointF(540, 500), 54, QColor(250, 180, 120));
    return image;
}

}  // namespace pictures
