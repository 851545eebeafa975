// The game-over picture: a framed black field with the title, a grinning figure on a white
// panel, two lines of taunting text and a revolver beside the "back to the title" words.
#include "core/picture_texts.h"
#include "core/screens.h"
#include "tools/pictures/picture_kit.h"
#include "tools/pictures/scenes.h"
#include "ui/twips.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace pictures {
namespace {

// Places all parts of the figure from one head point, centred across the panel and 88 below its
// top, so the figure moves with the panel but keeps its size when the panel grows.
void grinning_figure(QPainter& p, const QRectF& panel)
{
    QLinearGradient paper(0, panel.top(), 0, panel.bottom());
    paper.setColorAt(0, QColor(255, 255, 255));
    paper.setColorAt(1, QColor(226, 226, 226));
    p.setBrush(paper);
    p.setPen(QPen(QColor(150, 150, 150), 2.0));
    p.drawRoundedRect(panel, 12, 12);

    p.save();
    // The shoulder ellipse reaches 70 below the panel's bottom edge, so without this clip it would
    // spill onto the black field. The inset of 2 keeps the drawing off the border line.
    p.setClipRect(panel.adjusted(2, 2, -2, -2));
    const QPointF head(panel.center().x(), panel.top() + 88);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 12, 12));
    p.drawEllipse(QRectF(head.x() - 92, panel.bottom() - 50, 184, 120));  // shoulders
    QPainterPath hair;
    // Seven spikes stand 18 apart, from -54 to +54 around the head. Tips lean outwards by (i - 3)
    // * 3, which is -9 on the far left, 0 in the middle and +9 on the far right, and odd spikes
    // are 10 shorter.
    for (int i = 0; i < 7; ++i) {
        const double x = head.x() - 54 + i * 18;
        hair.moveTo(x - 12, head.y() - 40);
        hair.lineTo(x + (i - 3) * 3, head.y() - 76 + (i % 2) * 10);
        hair.lineTo(x + 12, head.y() - 40);
    }
    p.drawPath(hair);
    p.drawEllipse(head, 64, 60);
    p.drawEllipse(head + QPointF(-64, 4), 12, 16);  // ears
    p.drawEllipse(head + QPointF(64, 4), 12, 16);

    // Narrow, mocking eyes under slanted brows.
    p.setBrush(Qt::white);
    // The sign s mirrors one eye into the other. Each pass expects a white brush and no pen, so
    // the body puts both back after the red pupil and the brow stroke; otherwise the second eye
    // would get an outline.
    for (const int s : {-1, 1}) {
        QPainterPath eye;
        eye.moveTo(head + QPointF(s * 12, -8));
        eye.quadTo(head + QPointF(s * 28, -22), head + QPointF(s * 44, -12));
        eye.quadTo(head + QPointF(s * 28, -4), head + QPointF(s * 12, -8));
        p.drawPath(eye);
        p.setBrush(QColor(200, 20, 20));
        p.drawEllipse(head + QPointF(s * 30, -12), 4, 4);
        p.setBrush(Qt::white);
        p.setPen(QPen(Qt::white, 4.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(head + QPointF(s * 10, -26), head + QPointF(s * 44, -36));
        p.setPen(Qt::NoPen);
    }

    // The wide grin with teeth.
    QPainterPath grin;
    // Both curves share the corners at (-46, 10) and (46, 10). At the middle the upper lip dips to
    // 16 and the lower one to 36, which gives the mouth its crescent shape.
    grin.moveTo(head + QPointF(-46, 10));
    grin.quadTo(head + QPointF(0, 22), head + QPointF(46, 10));
    grin.quadTo(head + QPointF(0, 62), head + QPointF(-46, 10));
    p.setBrush(QColor(250, 250, 250));
    p.drawPath(grin);
    p.setPen(QPen(QColor(12, 12, 12), 2.0));
    p.setBrush(Qt::NoBrush);
    // The middle line runs down to 50, past the lip at 36. The overrun can't be seen because these
    // strokes have the same near-black colour as the head behind them.
    for (int i = -3; i <= 3; ++i)
        p.drawLine(head + QPointF(i * 11, 12), head + QPointF(i * 11, 50 - std::abs(i) * 6));
    p.drawLine(head + QPointF(-44, 24), head + QPointF(44, 24));
    p.restore();
}

void revolver(QPainter& p, QPointF muzzle)  // points right; muzzle is the barrel's right end
{
    p.save();
    // With the origin moved to the muzzle, all x values run left into the gun, and the size is
    // fixed at roughly 66 wide.
    p.translate(muzzle);
    QLinearGradient steel(0, -14, 0, 0);
    steel.setColorAt(0, QColor(220, 220, 230));
    steel.setColorAt(1, QColor(120, 120, 135));
    p.setBrush(steel);
    p.setPen(QPen(QColor(70, 70, 80), 1.0));
    p.drawRect(QRectF(-40, -12, 40, 7));                // barrel
    p.drawRect(QRectF(-3, -15, 3, 3));                  // front sight
    p.drawRoundedRect(QRectF(-52, -14, 16, 14), 3, 3);  // cylinder
    p.drawRect(QRectF(-62, -15, 12, 12));               // frame
    p.setPen(QPen(QColor(90, 90, 100), 1.0));
    p.drawLine(QPointF(-48, -14), QPointF(-48, 0));
    p.drawLine(QPointF(-42, -14), QPointF(-42, 0));
    QPainterPath grip;
    grip.moveTo(-62, -4);
    grip.lineTo(-52, -4);
    grip.quadTo(-54, 12, -50, 22);
    grip.lineTo(-64, 22);
    grip.quadTo(-70, 8, -62, -4);
    QLinearGradient wood(-70, 0, -50, 0);
    wood.setColorAt(0, QColor(150, 90, 40));
    wood.setColorAt(1, QColor(100, 56, 24));
    p.setBrush(wood);
    p.setPen(QPen(QColor(70, 40, 20), 1.0));
    p.drawPath(grip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(170, 170, 180), 1.6));
    // Arc angles count in sixteenths of a degree and run anticlockwise, so starting at 180 with a
    // span of 180 gives the lower half of the ellipse.
    p.drawArc(QRectF(-54, -6, 10, 12), 180 * 16, 180 * 16);  // trigger guard
    p.restore();
}

}  // namespace

QImage game_over_picture(int scale)
{
    // The canvas carries the scale itself, so the coordinates below stay the same at any scale.
    QImage image = canvas(screen_picture_size(), scale, Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(QPen(Qt::white, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6, 6, screen_picture_width_px - 12, 588));

    // Title with a dark red halo.
    const QString title = QString::fromUtf8(picture_text::game_over_title);
    const QRectF title_box(103, 28, 420, 78);
    // The box decides the final size of the title, since the glyph outlines are stretched to fill
    // it; the 84 only sets the size they start from.
    const QPainterPath title_path = text_fitted(title, chinese_font(84, true, true), title_box);
    outlined_text(p, title_path, title_box, QColor(170, 20, 20), 6.0, QColor(255, 255, 255),
                  QColor(210, 210, 210));

    // The panel is centred under the title: 203 + 110 and 103 + 210 both give 313.
    grinning_figure(p, QRectF(203, 126, 220, 210));

    p.setPen(Qt::white);
    p.setFont(chinese_font(32, false, true));
    p.drawText(QRectF(0, 352, screen_picture_width_px, 44), Qt::AlignCenter,
               QString::fromUtf8(picture_text::game_over_line1));
    p.drawText(QRectF(0, 404, screen_picture_width_px, 44), Qt::AlignCenter,
               QString::fromUtf8(picture_text::game_over_line2));

    // The back-to-title words, spaced out across the area the game-over window takes clicks in,
    // clear of its edges, with the revolver pointing at them from the left.
    const QRectF click_area = twips_rect(screen::game_over.click_area);
    const QString back = QString::fromUtf8(picture_text::back_to_title);
    const QFont small = chinese_font(22, true, false);
    // Each character is placed on its own at steps of 38, then the whole row is fitted to the
    // area, so only the ratio of the step to the font size shows in the result. The text needs at
    // least one visible glyph, because fit_path divides by the size of the ink.
    QPainterPath words;
    for (int i = 0; i < back.size(); ++i)
        words.addText(i * 38.0, 0, small, back.mid(i, 1));
    const QPainterPath fitted = fit_path(words, click_area.adjusted(12, 11, -14, -10));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250));
    p.drawPath(fitted);

    // The muzzle stops 14 short of the click area's left edge, which leaves the whole gun outside
    // it.
    revolver(p, click_area.topLeft() + QPointF(-14, 22));
    return image;
}

}  // namespace pictures
