#include "ui/screen_picture.h"

#include "core/picture_scale.h"

#include <QEvent>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QWindow>

ScreenPicture::ScreenPicture(QWidget& widget, const QString& resource)
    : QObject(&widget)
    , widget_(widget)
    , resource_(resource)
{
    widget.installEventFilter(this);
}

const QPixmap& ScreenPicture::pixmap()
{
    const qreal ratio = widget_.devicePixelRatio();
    if (!pixmap_.isNull() && pixmap_.devicePixelRatio() == ratio)
        return pixmap_;
    if (ratio == 1) {
        // Not QPixmap(file name): that keeps a copy in the application's pixmap cache, which
        // would outlive the release below.
        pixmap_ = QPixmap::fromImage(QImage(resource_));
        return pixmap_;
    }
    QImage twin(QString::fromStdString(picture_file(resource_.toStdString(), double_scale)));
    if (ratio != double_scale) {
        const QSizeF logical = QSizeF(twin.size()) / double_scale;
        twin = twin.scaled((logical * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    pixmap_ = QPixmap::fromImage(std::move(twin));
    pixmap_.setDevicePixelRatio(ratio);
    return pixmap_;
}

// The window exists from its first show on; from then on its screen is watched. Qt 6.4 sends
// no event when only the ratio changes, so the screen's signals stand in for one.
bool ScreenPicture::eventFilter(QObject*, QEvent* event)
{
    // Hidden by the program (its window hidden as the game moves on), not minimised: a window
    // the player restores should come back without decoding anything.
    if (event->type() == QEvent::Hide && !event->spontaneous()) {
        pixmap_ = QPixmap();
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
