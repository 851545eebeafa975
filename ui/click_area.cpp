#include "click_area.h"

#include <QMouseEvent>

void ClickDetector::press(const QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

bool ClickDetector::release(const QMouseEvent* event, const QRect& area)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton
        && area.contains(event->position().toPoint());
    pressed_ = false;
    return click;
}

void ClickArea::mousePressEvent(QMouseEvent* event)
{
    click_.press(event);
    event->accept();
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (click_.release(event, rect()))
        Q_EMIT clicked();
}

void ClickArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    click_.cancel();
    event->accept();
}
