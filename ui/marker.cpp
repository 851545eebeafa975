/*
 * Draws an unfilled ring in a widget that takes neither clicks nor focus. Each setter schedules a
 * repaint only when its value differs, and paintEvent() works out the ring anew from the current
 * size, colour and scale.
 */
#include "ui/marker.h"

#include <QPainter>

#include <algorithm>

Marker::Marker(QWidget* parent, int border_width)
    : QWidget(parent)
    , colour_(Qt::red)
    , border_width_(border_width)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Nothing is erased behind the ring, so the picture beneath shows through.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void Marker::set_colour(const QColor& colour)
{
    if (colour_ == colour)
        return;
    colour_ = colour;
    update();
}

void Marker::set_scale(qreal scale)
{
    if (scale_ == scale)
        return;
    scale_ = scale;
    update();
}

void Marker::paintEvent(QPaintEvent*)
{
    const int diameter = std::min(width(), height());
    const QRectF circle((width() - diameter) / 2.0, (height() - diameter) / 2.0, diameter, diameter);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal border = border_width_ * scale_;
    QPen pen(colour_, border);
    painter.setPen(pen);
    // A border width of 2 at scale 3 gives a pen 6 wide and an inset of 3.
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the path: inset by half its width so the outline stays inside.
    const qreal half = border / 2.0;
    painter.drawEllipse(circle.adjusted(half, half, -half, -half));
}
