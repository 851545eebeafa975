#include "ui/picture_box.h"

#include "ui/screen_picture.h"

#include <QPainter>

namespace {

// The inner area: paints the picture; its mouse events fall through to the box.
class PictureArea : public QWidget {
public:
    PictureArea(QWidget* parent, std::string_view picture)
        : QWidget(parent)
        , picture_(new ScreenPicture(*this, picture))
    {
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, picture_->pixmap());
    }

private:
    ScreenPicture* picture_;
};

}  // namespace

PictureBox::PictureBox(QWidget* parent, std::string_view picture)
    : ClickArea(parent)
    , inner_(new PictureArea(this, picture))
{
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A sunken two-pixel bevel, like the classic picture box.
    const QRect r = rect();
    const QPalette& p = palette();
    painter.setPen(p.color(QPalette::Dark));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(p.color(QPalette::Shadow));
    painter.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
    painter.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
    painter.setPen(p.color(QPalette::Light));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.setPen(p.color(QPalette::Midlight));
    painter.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
    painter.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    inner_->setGeometry(rect().adjusted(border, border, -border, -border));
}
