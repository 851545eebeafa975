#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPixmap>
#include <QString>

class QWidget;

// A picture from the resources as one widget shows it, at its window's device pixel ratio: the
// picture itself at ratio 1, its double-size twin (see core/picture_scale.h) at ratio 2, and at
// any other ratio the twin scaled smoothly, once, to the exact device size. Nothing is decoded
// before the first paint, and at ratio 1 nothing but the picture itself. When the window moves
// to another screen or its screen's scale changes, the widget is repainted and the picture made
// again if the ratio is no longer the same.
class ScreenPicture : public QObject {
public:
    ScreenPicture(QWidget& widget, const QString& resource);

    // The picture for the widget's current ratio, to be drawn at a point in logical coordinates.
    const QPixmap& pixmap();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch_screen();

    QWidget& widget_;
    QString resource_;
    QPixmap pixmap_;
    bool watching_window_ = false;
    QMetaObject::Connection screen_scale_;
};
