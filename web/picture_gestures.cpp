#include "web/picture_gestures.h"

#include "core/levels.h"
#include "ui/picture_zoom.h"
#include "ui/twips.h"
#include "web/release_nowhere.h"
#include "web/view_fit.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWindow>

#include <emscripten.h>
#include <emscripten/bind.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

PictureGestures* page_gestures = nullptr;  // the page's one, for the page's call

// A finger that moves this far is dragging, not tapping (CSS pixels, as a phone's own slop).
constexpr qreal slop_css_px = 10;
// The smallest hot-spot may be zoomed to this size: a fingertip's 48 with room to spare.
constexpr qreal finger_css_px = 64;
constexpr qreal least_largest_factor = 4;

// The smaller side of the smallest hot-spot of any level, in design pixels.
qreal smallest_hot_spot_px()
{
    int smallest = std::numeric_limits<int>::max();
    for (const LevelRecord& record : levels()) {
        for (const Difference& difference : record.differences) {
            for (const Rect& spot : difference.hot_spot)
                smallest = std::min({smallest, spot.width, spot.height});
        }
    }
    return twips_to_pixels(smallest);
}

// The page's part, in page_view.js.
EM_JS(void, tell_page_pictures_zoomed, (bool zoomed), {
    if (Module.picturesZoomed)
        Module.picturesZoomed(zoomed);
});

void whole_pictures_on_page()
{
    if (page_gestures != nullptr)
        page_gestures->show_whole();
}

LevelWindow* level_of(const QObject& window)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == &window)
            return qobject_cast<LevelWindow*>(widget);
    }
    return nullptr;
}

// The picture box a widget of a level window lies in, if any.
PictureBox* picture_box_of(QWidget* widget)
{
    for (; widget != nullptr && !widget->isWindow(); widget = widget->parentWidget()) {
        if (auto* box = qobject_cast<PictureBox*>(widget))
            return box;
    }
    return nullptr;
}

qreal distance(const QPointF& a, const QPointF& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

}  // namespace

EMSCRIPTEN_BINDINGS(picture_gestures)
{
    emscripten::function("wholePictures", &whole_pictures_on_page);
}

PictureGestures::PictureGestures(const ViewFit& fit)
    : fit_(fit)
{
    page_gestures = this;
    qApp->installEventFilter(this);
    connect(&fit_, &ViewFit::refitted, this, &PictureGestures::follow_view);
}

PictureGestures::~PictureGestures()
{
    page_gestures = nullptr;
}

void PictureGestures::show_whole()
{
    if (in_view_ != nullptr)
        in_view_->picture_zoom().reset();
}

void PictureGestures::follow_view()
{
    disconnect(zoom_changed_);
    in_view_ = qobject_cast<LevelWindow*>(fit_.in_view());
    if (in_view_ != nullptr) {
        PictureZoom& zoom = in_view_->picture_zoom();
        zoom.set_largest_factor(std::max(least_largest_factor, finger_css_px / (smallest_hot_spot_px() * fit_.scale())));
        zoom_changed_ = connect(&zoom, &PictureZoom::changed, this, &PictureGestures::tell_page);
    }
    tell_page();
}

void PictureGestures::tell_page() const
{
    tell_page_pictures_zoomed(in_view_ != nullptr && in_view_->picture_zoom().zoomed());
}

bool PictureGestures::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
        no_click_in_ = nullptr;
        touch_.reset();
        if (LevelWindow* level = watched->isWindowType() ? level_of(*watched) : nullptr) {
            const auto& touch = static_cast<const QTouchEvent&>(*event);
            const QPointF first = touch.points().front().globalPosition();
            if (PictureBox* box = picture_box_of(level->childAt(level->mapFromGlobal(first).toPoint()))) {
                touch_.emplace();
                touch_->level = level;
                touch_->box = box;
                touch_->start = box->area_point(first);
            }
        }
        [[fallthrough]];
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        if (touch_ && watched->isWindowType()) {
            touched(static_cast<const QTouchEvent&>(*event));
            if (touch_ && touch_->mode != Mode::tap)
                no_click_in_ = static_cast<QWindow*>(watched);
        }
        if (event->type() == QEvent::TouchEnd)
            touch_.reset();
        return false;
    case QEvent::TouchCancel:
        touch_.reset();
        return false;
    case QEvent::MouseButtonRelease: {
        // The release the toolkit makes of the touch's first finger, right after the touch
        // event that lifted it.
        const auto& release = static_cast<const QMouseEvent&>(*event);
        if (watched != no_click_in_ || release.source() != Qt::MouseEventSynthesizedByQt || is_release_nowhere(release))
            return false;
        release_nowhere(*watched, release);
        return true;
    }
    case QEvent::Wheel:
        return watched->isWidgetType() && wheeled(*watched, static_cast<const QWheelEvent&>(*event));
    default:
        return false;
    }
}

void PictureGestures::touched(const QTouchEvent& event)
{
    if (touch_->level == nullptr || touch_->box == nullptr) {
        touch_.reset();
        return;
    }
    PictureZoom& zoom = touch_->level->picture_zoom();
    std::vector<QPointF> down;  // the fingers on the screen, in the picture area
    for (const QEventPoint& point : event.points()) {
        if (point.state() != QEventPoint::State::Released)
            down.push_back(touch_->box->area_point(point.globalPosition()));
    }
    if (down.size() >= 2) {
        const QPointF middle = (down[0] + down[1]) / 2;
        const qreal apart = std::max<qreal>(1, distance(down[0], down[1]));
        if (touch_->mode != Mode::pinch) {
            touch_->mode = Mode::pinch;
            touch_->scene = zoom.unzoomed(middle);
            touch_->distance = apart;
            touch_->factor_from = zoom.factor();
            return;
        }
        const qreal factor = std::clamp<qreal>(touch_->factor_from * apart / touch_->distance, 1, zoom.largest_factor());
        zoom.show(factor, middle - factor * touch_->scene);
        return;
    }
    if (down.size() != 1)
        return;
    const QPointF finger = down.front();
    if (touch_->mode == Mode::pinch) {
        // A pinch with one finger lifted goes on as a drag of the other, from where it is.
        touch_->mode = Mode::drag;
        touch_->drag_from = finger;
        touch_->offset_from = zoom.offset();
    } else if (touch_->mode == Mode::tap && distance(finger, touch_->start) * fit_.scale() > slop_css_px) {
        // From where the finger came down: what it touched stays under it.
        touch_->mode = Mode::drag;
        touch_->drag_from = touch_->start;
        touch_->offset_from = zoom.offset();
    }
    if (touch_->mode == Mode::drag)
        zoom.show(zoom.factor(), touch_->offset_from + (finger - touch_->drag_from));
}

bool PictureGestures::wheeled(QObject& watched, const QWheelEvent& event)
{
    auto& widget = static_cast<QWidget&>(watched);
    PictureBox* box = picture_box_of(&widget);
    auto* level = box != nullptr ? qobject_cast<LevelWindow*>(box->window()) : nullptr;
    if (level == nullptr)
        return false;
    PictureZoom& zoom = level->picture_zoom();
    const QPoint delta = event.angleDelta();
    if (event.modifiers() & Qt::ControlModifier) {
        // A notch of a mouse's wheel zooms by about a third; a touchpad's pinch by its own steps.
        zoom.zoom_about(box->area_point(event.globalPosition()), std::pow(2.0, delta.y() / 240.0));
        return true;
    }
    if (!zoom.zoomed())
        return false;
    // The browser's pixels of scrolling, in the picture's.
    zoom.show(zoom.factor(), zoom.offset() + QPointF(delta) / fit_.scale());
    return true;
}
