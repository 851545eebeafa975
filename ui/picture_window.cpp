/*
 * Paints one picture over the window's background and turns both clicks in a child area and
 * activation keys into the same activated() signal.
 */
#include "ui/picture_window.h"

#include "core/screens.h"
#include "ui/click_area.h"
#include "ui/screen_picture.h"
#include "ui/twips.h"

#include <QKeyEvent>
#include <QPainter>

PictureWindow::PictureWindow(const ScreenRecord& screen)
    : GameWindow(screen)
    , picture_(new ScreenPicture(*this, screen.picture))
{
    // Qt erases nothing before an opaque paint event, so paintEvent() has to fill the whole window
    // itself, including what the picture does not cover.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The window has no controls of its own, only this area over its picture.
    auto* click_area = new ClickArea(this);
    click_area->setObjectName(QString::fromUtf8(screen.click_area_name));
    click_area->setGeometry(twips_rect(screen.click_area));
    connect(click_area, &ClickArea::clicked, this, &PictureWindow::activated);
}

void PictureWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.drawPixmap(0, 0, picture_->pixmap());
}

void PictureWindow::keyPressEvent(QKeyEvent* event)
{
    if (is_activation_key(*event, true))
        Q_EMIT activated();
    else
        GameWindow::keyPressEvent(event);
}
