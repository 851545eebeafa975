#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <string>
#include <string_view>

class QWidget;

// A picture (ui/picture_files.h) as one widget shows it, at its window's device pixel ratio:
// the picture itself at ratio 1, its double-size twin (see core/picture_scale.h) at ratio 2, and
// at any other ratio the one of the two that core/picture_scale.h chooses, scaled smoothly, once,
// to the exact device size. Nothing is decoded before the first paint, and at ratio 1 nothing but
// the picture itself. When the window moves
// to another screen or its screen's scale changes, the widget is repainted and the picture made
// again if the ratio is no longer the same.
//
// Only what is on screen is held decoded: when the game hides the widget's window the decoded
// picture is let go (the compressed file stays), and the next paint decodes it again for the
// ratio of the screen the window then appears on.
//
// Where the pictures arrive while the game runs (the page), a picture not there yet is drawn as
// nothing, and one painted for the other ratio stands in, scaled, until its own is there; the
// widget is drawn again when either arrives (picture_arrived, ui/picture_files.h). A painting
// wanted and not there is asked for (picture_missing), as a zoom may call for the larger one.
class ScreenPicture : public QObject {
    Q_OBJECT
public:
    ScreenPicture(QWidget& widget, std::string_view name);

    // The picture for the widget's current ratio, to be drawn at a point in logical coordinates.
    const QPixmap& pixmap();
    // The painting for the widget's ratio times a zoom factor, as it is: to be drawn enlarged.
    const QPixmap& zoomed(qreal factor);

    // Whether a decoded picture is held now.
    bool holds_decoded_picture() const { return !pixmap_.isNull(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch_screen();
    // The painting at `scale` decoded, or a null image where its file is not there yet; one
    // wanted, not merely standing in, is then asked for.
    QImage decoded(int scale, bool wanted) const;

    QWidget& widget_;
    std::string name_;
    QPixmap pixmap_;
    int pixmap_scale_ = 0;  // the painting it was made from: 1 or double_scale
    QPixmap zoomed_;        // a painting as it is, for a zoomed picture
    bool watching_window_ = false;
    QMetaObject::Connection screen_scale_;
};
