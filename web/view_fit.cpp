#include "web/view_fit.h"

#include "ui/level_window.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>

#include <emscripten.h>

#include <algorithm>

namespace {

// The page's own controls (its full-screen button) take a band this wide beside the window.
constexpr qreal page_band = 40;

// The page's part, in page.js: the window in view, its caption and its place in CSS pixels.
EM_JS(void, show_window_on_page, (const char* caption, int x, int y, int width, int height), {
    if (Module.windowInView)
        Module.windowInView(UTF8ToString(caption), x, y, width, height);
});

// The part of the view that the game's window is fitted into, in CSS pixels, and its scale: the
// whole view where the window's shape leaves margins wide enough for the page's controls on
// one side; otherwise the view less a band at its right or at its bottom, whichever leaves the
// window larger.
struct Fit {
    QRectF area;
    qreal scale;
};

Fit fitted(const QSizeF& view, const QSizeF& window)
{
    const auto fit_into = [&window](const QSizeF& area) {
        return Fit{QRectF(QPointF(), area), std::min(area.width() / window.width(), area.height() / window.height())};
    };
    const Fit whole = fit_into(view);
    const QSizeF spare = view - window * whole.scale;
    if (std::max(spare.width(), spare.height()) >= 2 * page_band)
        return whole;
    const Fit beside = fit_into(QSizeF(view.width() - page_band, view.height()));
    const Fit below = fit_into(QSizeF(view.width(), view.height() - page_band));
    return beside.scale >= below.scale ? beside : below;
}

// A window of the game, not a dialog or a menu over one.
bool is_game_window(const QWidget& widget)
{
    return widget.isWindow() && widget.windowType() == Qt::Window && qobject_cast<const QDialog*>(&widget) == nullptr;
}

}  // namespace

ViewFit::ViewFit(QScreen& screen)
    : screen_(screen)
{
    qApp->installEventFilter(this);
    // The view changed: the page's screen follows the browser's view, and the toolkit reports it
    // in design pixels, which our own rescale changes too.
    connect(&screen_, &QScreen::geometryChanged, this, [this] {
        if (!fitting_)
            refit();
    });
}

bool ViewFit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow())
        return false;
    if (is_game_window(*widget)) {
        if (QWindow* handle = widget->windowHandle())
            handle->setFlags(handle->flags() | Qt::FramelessWindowHint);
        in_view_ = widget;
        in_view_place_ = QRect();
        refit();
    } else {
        place(*widget);
    }
    return false;
}

Arrangement ViewFit::arrangement() const
{
    const QSizeF view = screen_.handle()->geometry().size();  // CSS pixels
    return view.height() > view.width() ? Arrangement::upright : Arrangement::side_by_side;
}

void ViewFit::refit()
{
    if (in_view_ == nullptr)
        return;
    if (auto* level = qobject_cast<LevelWindow*>(in_view_.data()))
        level->arrange(arrangement());
    const QSizeF view = screen_.handle()->geometry().size();  // CSS pixels
    const QSizeF window = in_view_->size();
    if (view.isEmpty() || window.isEmpty())
        return;
    const Fit fit = fitted(view, window);
    set_scale(fit.scale);
    area_ = QRectF(fit.area.topLeft() / fit.scale, fit.area.size() / fit.scale).toRect()
                .translated(screen_.geometry().topLeft());
    // The game's window first: the dialogs over it are placed by where it now lies.
    place(*in_view_);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget != in_view_)
            place(*widget);
    }
    const QRect place = view_rect(*in_view_);
    show_window_on_page(in_view_->windowTitle().toUtf8().constData(), place.x(), place.y(), place.width(),
                        place.height());
    Q_EMIT refitted();
}

qreal ViewFit::ratio_for(const QSize& window) const
{
    const QSizeF view = screen_.handle()->geometry().size();  // CSS pixels
    const qreal css_ratio = screen_.handle()->devicePixelRatio();
    if (view.isEmpty() || window.isEmpty())
        return css_ratio;
    return fitted(view, QSizeF(window)).scale * css_ratio;
}

QRect ViewFit::view_rect(const QWidget& widget) const
{
    const QPointF corner = widget.mapToGlobal(QPointF(0, 0)) - QPointF(screen_.geometry().topLeft());
    return QRectF(corner * scale_, QSizeF(widget.size()) * scale_).toAlignedRect();
}

void ViewFit::set_scale(qreal scale)
{
    if (qFuzzyCompare(scale, scale_))
        return;
    scale_ = scale;
    fitting_ = true;
    // The screen's own scale factor, as QT_SCREEN_SCALE_FACTORS sets it at the start; the
    // toolkit's factor from the screen's dots per inch would never go below 1.
    QHighDpiScaling::setScreenFactor(&screen_, scale);
    // What the toolkit does when a screen's scale changes: every window takes its new pixel
    // ratio and repaints. Delivered at once, as the page's window system events are.
    const QDpi dpi = screen_.handle()->logicalDpi();
    QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(&screen_, dpi.first, dpi.second);
    fitting_ = false;
}

// A game window centred in its part of the view; a dialog centred over the game's window,
// inside the view.
void ViewFit::place(QWidget& window)
{
    QWindow* handle = window.windowHandle();
    if (handle == nullptr)
        return;
    const QRect screen = screen_.geometry();
    QRect area = area_.isEmpty() ? screen : area_;
    // Where the game's window was placed last: the widget may not know its new place yet.
    if (!is_game_window(window) && in_view_ != nullptr)
        area = in_view_place_.isEmpty() ? in_view_->geometry() : in_view_place_;
    const QMargins frame = handle->frameMargins();
    QRect placed = QRect(QPoint(), window.size()).marginsAdded(frame);
    placed.moveCenter(area.center());
    placed.moveLeft(std::clamp(placed.left(), screen.left(), std::max(screen.left(), screen.right() - placed.width() + 1)));
    placed.moveTop(std::clamp(placed.top(), screen.top(), std::max(screen.top(), screen.bottom() - placed.height() + 1)));
    // Through the native window: after a rescale the widget still believes it has its place.
    handle->setGeometry(placed.marginsRemoved(frame));
    if (&window == in_view_)
        in_view_place_ = placed.marginsRemoved(frame);
}
