#pragma once

#include <QObject>
#include <QPointF>
#include <QSizeF>

// How closely a level's two pictures are shown, both alike: whole (a factor of 1), or zoomed
// in by a factor up to the largest one allowed, at an offset. A point p of a picture box's inner
// area, unzoomed, is shown at offset + factor * p, and the zoomed picture always covers the
// whole area: the offset runs from area - factor * area to 0 on each axis. Every change keeps
// to those bounds.
class PictureZoom : public QObject {
    Q_OBJECT
public:
    explicit PictureZoom(const QSizeF& area, QObject* parent = nullptr);

    qreal factor() const { return factor_; }
    QPointF offset() const { return offset_; }
    bool zoomed() const { return factor_ > 1; }

    qreal largest_factor() const { return largest_; }
    void set_largest_factor(qreal largest);

    // Shown at this factor and offset, each brought within its bounds.
    void show(qreal factor, QPointF offset);
    // Zoomed by `by` about a point of the area, which keeps its place where the bounds allow.
    void zoom_about(const QPointF& point, qreal by);
    void reset() { show(1, QPointF()); }

    // The unzoomed point of the area that shows at `point`.
    QPointF unzoomed(const QPointF& point) const { return (point - offset_) / factor_; }

Q_SIGNALS:
    void changed();

private:
    QSizeF area_;
    qreal factor_ = 1;
    QPointF offset_;
    qreal largest_ = 4;
};
