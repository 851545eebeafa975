#pragma once

#include "core/level_layout.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

// Fits the page's one window in view to the browser's view: the toolkit's scale for the page's
// screen is chosen so that the game's window on show fills as much of the view as its shape
// allows, leaving a margin for the page's own controls, and that window is centred there; a
// dialog opens over it at the same scale. Each
// window is laid out in its own design pixels, so a tap lands where the player sees it at any
// scale. The scale is chosen again when another window is shown and when the view changes
// size (a turned device, a resized browser window); nothing else of the game changes.
//
// A level's window takes the arrangement that suits the view: its pictures one above the
// other in a view taller than wide (a phone or a tablet held upright, a narrow browser window),
// side by side otherwise.
//
// The windows have no frames in the page: the window's caption is the page's title.
class ViewFit : public QObject {
    Q_OBJECT
public:
    explicit ViewFit(QScreen& screen);

    // The page's CSS pixels per design pixel.
    qreal scale() const { return scale_; }

    // The game's window the player sees, if any.
    QWidget* in_view() const { return in_view_; }

    // The arrangement of a level's window in the view as it is now.
    Arrangement arrangement() const;

    // Where a widget lies in the view, in CSS pixels.
    QRect view_rect(const QWidget& widget) const;

    // The device pixels per design pixel of a game window of this size, were it shown in the
    // view as it is now.
    qreal ratio_for(const QSize& window) const;

Q_SIGNALS:
    // The windows in view have their new scale and places.
    void refitted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refit();
    void set_scale(qreal scale);
    void place(QWidget& window);

    QScreen& screen_;
    QPointer<QWidget> in_view_;  // the game's window the player sees
    QRect in_view_place_;        // where it was placed last, in design pixels of the screen
    QRect area_;                 // where it is fitted, in design pixels of the screen
    qreal scale_ = 1;
    bool fitting_ = false;
};
