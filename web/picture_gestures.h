#pragma once

#include "ui/level_window.h"
#include "ui/picture_box.h"

#include <QMetaObject>
#include <QObject>
#include <QPointF>
#include <QPointer>

#include <optional>

class QTouchEvent;
class QWheelEvent;
class QWindow;
class ViewFit;

// Looking closer at a level's pictures in the page, both alike (ui/picture_zoom.h): two fingers
// on a picture zoom them about the point between the fingers, which stays under the fingers as
// they move; one finger drags them once they are zoomed; pinching back in, or the page's button
// beside the window, shows them whole again. In a desktop's browser Ctrl with the wheel (and a
// touchpad's pinch, which the browser sends as that) zooms them about the pointer, and the
// wheel alone moves them.
//
// A touch that has dragged or pinched is never a click: the toolkit still makes a mouse press
// and release of its first finger, and that release lands on no widget, so that it rings nothing
// and costs nothing. A touch that stays put is a tap, as it always was. The largest zoom lets a
// finger cover the smallest hot-spot with room to spare, whatever the view's scale.
class PictureGestures : public QObject {
    Q_OBJECT
public:
    explicit PictureGestures(const ViewFit& fit);
    ~PictureGestures() override;

    // From the page's button: the level in view shows its pictures whole.
    void show_whole();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Mode { tap, drag, pinch };
    // One touch, from its first finger down to its last finger up, begun on a level's picture.
    struct Touch {
        QPointer<LevelWindow> level;
        QPointer<PictureBox> box;
        Mode mode = Mode::tap;
        QPointF start;  // where its first finger came down, in the picture area
        // A drag: where its finger was and the zoom's offset when it began.
        QPointF drag_from;
        QPointF offset_from;
        // A pinch: the unzoomed point under the fingers' midpoint, their distance and the zoom
        // factor when it began.
        QPointF scene;
        qreal distance = 0;
        qreal factor_from = 1;
    };

    void touched(const QTouchEvent& event);
    bool wheeled(QObject& watched, const QWheelEvent& event);
    void follow_view();
    void tell_page() const;

    const ViewFit& fit_;
    std::optional<Touch> touch_;
    QPointer<QWindow> no_click_in_;  // the window whose touch has dragged or pinched
    QPointer<LevelWindow> in_view_;
    QMetaObject::Connection zoom_changed_;
};
