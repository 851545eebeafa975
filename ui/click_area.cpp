/*
 * Turns a left press and release into one clicked() signal, with pressed_ carrying the state
 * between the two events.
 */
#include "ui/click_area.h"

#include <QMouseEvent>

void ClickArea::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        Q_EMIT clicked();
}

void ClickArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Disarmed, so the release that follows emits nothing.
    pressed_ = false;
    event->accept();
}
