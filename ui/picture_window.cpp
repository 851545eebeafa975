#include "ui/picture_window.h"

#include "core/window_texts.h"
#include "ui/screen_picture.h"

#include <QPainter>

PictureWindow::PictureWindow(const QString& name, const QString& picture, const QRect& client_area)
    : GameWindow(name, QString::fromUtf8(window_text::plain_caption), client_area),
      picture_(new ScreenPicture(*this, picture))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.drawPixmap(0, 0, picture_->pixmap());
}
