/*
 * Nests a picture area in a viewport, and the viewport in a bevelled box. place() records a
 * child's unzoomed rectangle; apply_zoom() works out the geometry of the picture and its children
 * from those records, so rounding never builds up over repeated zooms. It runs on every placement,
 * resize and change of the zoom.
 */
#include "ui/picture_box.h"

#include "ui/marker.h"
#include "ui/picture_zoom.h"
#include "ui/screen_picture.h"

#include <QPainter>

namespace {

// The picture itself: paints it; its mouse events fall through to the box.
class PictureArea : public QWidget {
public:
    PictureArea(QWidget* parent, std::string_view picture)
        : QWidget(parent)
        , picture_(new ScreenPicture(*this, picture))
    {
        // The palette's background fills whatever the pixmap leaves bare, such as the whole area
        // while it is null.
        setAutoFillBackground(true);
    }

    void set_factor(qreal factor)
    {
        if (factor != factor_) {
            factor_ = factor;
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Unzoomed, the pixmap already matches the device's pixels and needs no smoothing.
        if (factor_ == 1) {
            painter.drawPixmap(0, 0, picture_->pixmap());
            return;
        }
        // Enlarged at the device's own pixels, from the painting with enough of them.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(factor_, factor_);
        painter.drawPixmap(QPointF(0, 0), picture_->zoomed(factor_));
    }

private:
    ScreenPicture* picture_;
    qreal factor_ = 1;
};

}  // namespace

PictureBox::PictureBox(QWidget* parent, std::string_view picture)
    : ClickArea(parent)
    , viewport_(new QWidget(this))
    , inner_(new PictureArea(viewport_, picture))
{
    setFocusPolicy(Qt::StrongFocus);
}

// The child must already have inner() as its parent, because apply_zoom() sets its geometry
// relative to that widget.
void PictureBox::place(QWidget& child, const QRect& rect)
{
    places_.emplace_back(&child, rect);
    apply_zoom();
}

void PictureBox::follow(PictureZoom& zoom)
{
    zoom_ = &zoom;
    connect(&zoom, &PictureZoom::changed, this, &PictureBox::apply_zoom);
    apply_zoom();
}

QPointF PictureBox::area_point(const QPointF& global) const
{
    // Mapped through the viewport, which stays put, and not through inner_, which moves with the
    // offset.
    return viewport_->mapFromGlobal(global);
}

void PictureBox::apply_zoom()
{
    // Without a zoom, or once it has been destroyed, the picture is shown whole.
    const qreal factor = zoom_ != nullptr ? zoom_->factor() : 1;
    const QPointF offset = zoom_ != nullptr ? zoom_->offset() : QPointF();
    // Edges rounded on their own, so that neighbouring places stay neighbours at every factor.
    const auto zoomed = [&](const QRect& rect) {
        // At factor 1.5 and offset 0, a place at x 3, 3 wide, has edges 4.5 and 9, rounded to 5
        // and 9; its neighbour at x 6 starts at 9.
        const QPointF top_left = offset + factor * QPointF(rect.topLeft());
        const QPointF bottom_right = offset + factor * QPointF(rect.topLeft() + QPoint(rect.width(), rect.height()));
        return QRect(top_left.toPoint(), bottom_right.toPoint() - QPoint(1, 1));
    };
    // The picture moves first, since the children's positions below are taken relative to
    // inner_->pos().
    inner_->setGeometry(zoomed(viewport_->rect()));
    static_cast<PictureArea*>(inner_)->set_factor(factor);
    for (const auto& [child, rect] : places_) {
        // A destroyed child leaves a null entry in the list.
        if (child == nullptr)
            continue;
        // Inside the enlarged picture, which holds the offset.
        child->setGeometry(zoomed(rect).translated(-inner_->pos()));
        if (auto* marker = qobject_cast<Marker*>(child.data()))
            marker->set_scale(factor);
    }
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
    // Drawn after the dark edges, so the light ones own the corner pixels they share.
    painter.setPen(p.color(QPalette::Light));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.setPen(p.color(QPalette::Midlight));
    painter.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
    painter.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    // The viewport must have its new size before apply_zoom() derives the picture's size from it.
    viewport_->setGeometry(rect().adjusted(border, border, -border, -border));
    apply_zoom();
}
