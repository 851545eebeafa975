#include "ui/screen_picture.h"

#include "core/picture_scale.h"
#include "ui/picture_files.h"

#include <QEvent>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QWindow>

ScreenPicture::ScreenPicture(QWidget& widget, std::string_view name)
    : QObject(&widget)
    , widget_(widget)
    , name_(name)
{
    widget.installEventFilter(this);
    connect(&PictureArrivals::instance(), &PictureArrivals::arrived, this, [this](const QString& file) {
        const std::string arrived = file.toStdString();
        if (widget_.isVisible() && (arrived == picture_file(name_, 1) || arrived == picture_file(name_, double_scale)))
            widget_.update();
    });
}

const QPixmap& ScreenPicture::pixmap()
{
    const qreal ratio = widget_.devicePixelRatio();
    const int wanted = painting_for_ratio(ratio);
    // The wanted painting first, then the other as a stand-in while the wanted one is on its
    // way; the best one already made is kept rather than decoded again at every paint.
    for (const int scale : {wanted, wanted == 1 ? double_scale : 1}) {
        if (!pixmap_.isNull() && pixmap_.devicePixelRatio() == ratio && pixmap_scale_ == scale)
            return pixmap_;
        QImage image = decoded(scale, scale == wanted);
        if (image.isNull())
            continue;
        if (ratio != scale) {
            const QSizeF logical = QSizeF(image.size()) / scale;
            image = image.scaled((logical * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        pixmap_ = QPixmap::fromImage(std::move(image));
        pixmap_.setDevicePixelRatio(ratio);
        pixmap_scale_ = scale;
        return pixmap_;
    }
    // Not here yet: the last one made, if any, until a paint finds one.
    return pixmap_;
}

const QPixmap& ScreenPicture::zoomed(qreal factor)
{
    const int wanted = painting_for_ratio(widget_.devicePixelRatio() * factor);
    for (const int scale : {wanted, wanted == 1 ? double_scale : 1}) {
        if (!zoomed_.isNull() && zoomed_.devicePixelRatio() == scale)
            return zoomed_;
        QImage image = decoded(scale, scale == wanted);
        if (image.isNull())
            continue;
        zoomed_ = QPixmap::fromImage(std::move(image));
        zoomed_.setDevicePixelRatio(scale);
        return zoomed_;
    }
    return zoomed_;
}

QImage ScreenPicture::decoded(int scale, bool wanted) const
{
    const std::string file = picture_file(name_, scale);
    // Not QPixmap(file name): that keeps a copy in the application's pixmap cache, which would
    // outlive the release on hiding.
    QImage image(picture_path(file));
    if (image.isNull() && wanted)
        picture_missing(QString::fromStdString(file));
    return image;
}

// The window exists from its first show on; from then on its screen is watched. Qt 6.4 sends
// no event when only the ratio changes, so the screen's signals stand in for one.
bool ScreenPicture::eventFilter(QObject*, QEvent* event)
{
    // Hidden by the program (its window hidden as the game moves on), not minimised: a window
    // the player restores should come back without decoding anything.
    if (event->type() == QEvent::Hide && !event->spontaneous()) {
        pixmap_ = QPixmap();
        zoomed_ = QPixmap();
        return false;
    }
    if (event->type() == QEvent::Show && !watching_window_) {
        if (QWindow* window = widget_.window()->windowHandle()) {
            watching_window_ = true;
            connect(window, &QWindow::screenChanged, this, &ScreenPicture::watch_screen);
            watch_screen();
        }
    }
    return false;
}

void ScreenPicture::watch_screen()
{
    disconnect(screen_scale_);
    if (QScreen* screen = widget_.window()->windowHandle()->screen()) {
        screen_scale_ =
            connect(screen, &QScreen::logicalDotsPerInchChanged, &widget_, qOverload<>(&QWidget::update));
    }
    widget_.update();
}
