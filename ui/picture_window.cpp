#include "picture_window.h"

#include "fixed_window.h"
#include "program_texts.h"

#include <QCloseEvent>
#include <QPainter>

PictureWindow::PictureWindow(const QString& name, const QString& picture, const QRect& client_area,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), picture_(picture)
{
    setObjectName(name);
    setWindowTitle(QString::fromUtf8(program_text::plain_caption));
    place_fixed_window(*this, client_area);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.drawPixmap(0, 0, picture_);
}

void PictureWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Q_EMIT end_requested();
}
