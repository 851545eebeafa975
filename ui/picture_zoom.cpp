/*
 * Keeps a factor and an offset that change only in show(), which clamps both and emits changed()
 * only if either differs.
 */
#include "ui/picture_zoom.h"

#include <algorithm>

PictureZoom::PictureZoom(const QSizeF& area, QObject* parent)
    : QObject(parent)
    , area_(area)
{
}

void PictureZoom::set_largest_factor(qreal largest)
{
    largest_ = std::max<qreal>(1, largest);
    if (factor_ > largest_)
        show(largest_, offset_);
}

void PictureZoom::show(qreal factor, QPointF offset)
{
    factor = std::clamp<qreal>(factor, 1, largest_);
    // An area 200 wide at factor 3 gives -400, so x runs from -400 to 0.
    const QSizeF spare = area_ * (1 - factor);  // zero or negative
    offset = QPointF(std::clamp(offset.x(), spare.width(), 0.0), std::clamp(offset.y(), spare.height(), 0.0));
    // qFuzzyCompare() is unreliable near zero, hence the added 1.
    if (qFuzzyCompare(factor, factor_) && qFuzzyCompare(offset.x() + 1, offset_.x() + 1)
        && qFuzzyCompare(offset.y() + 1, offset_.y() + 1))
        return;
    factor_ = factor;
    offset_ = offset;
    Q_EMIT changed();
}

void PictureZoom::zoom_about(const QPointF& point, qreal by)
{
    const QPointF under = unzoomed(point);
    // Clamped before the offset is computed, so that both belong to the same factor.
    const qreal factor = std::clamp<qreal>(factor_ * by, 1, largest_);
    show(factor, point - factor * under);
}
