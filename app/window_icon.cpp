#include "app/window_icon.h"

#include "core/app_identity.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QImageReader>
#include <QPixmap>

namespace {

// The sizes compiled in (app/CMakeLists.txt), as folders "16x16", "24x24", ... of the resource.
constexpr QLatin1StringView resource_folder(":/icon");

// Watches every event of the application until the first paint, then sets the icon as soon as
// that paint's event is done (after the frame went to the window system) and goes away.
class IconAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !queued_) {
            queued_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QApplication::setWindowIcon(window_icon());
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool queued_ = false;
};

}  // namespace

QIcon window_icon()
{
    const QString file = QStringLiteral("/apps/%1.png").arg(QLatin1String(app_identity::id));
    QIcon icon;
    for (const QString& folder : QDir(resource_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Read as PNG by name: left to find the format itself, the reader would load every
        // image format plugin installed to ask each whether it reads the file.
        QImageReader reader(resource_folder + u'/' + folder + file, "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

void set_window_icon_after_first_paint(QApplication& app)
{
    app.installEventFilter(new IconAfterFirstPaint(&app));
}
