#include "app/application_setup.h"

#include "app/window_icon.h"
#include "core/app_identity.h"
#include "ui/game_font.h"

#include <QApplication>
#include <QPixmapCache>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Every move frees a window's pictures and painted pixels (megabytes each at a high scale) and
// allocates the next window's. By default glibc maps blocks that large on their own and gives
// them back to the kernel when freed, so every move pays for pages touched for the first time;
// kept in the heap, the next window reuses the memory the last one gave up.
void reuse_large_blocks()
{
#ifdef __GLIBC__
    constexpr int limit = 32 * 1024 * 1024;  // the largest threshold glibc accepts
    mallopt(M_MMAP_THRESHOLD, limit);
    mallopt(M_TRIM_THRESHOLD, limit);
#endif
}

// The program's names for the toolkit. The display name "找不同" stays in the menu entry and
// the AppStream data: given to the toolkit it would be appended to every window's caption on
// X11.
void apply_app_identity()
{
    QCoreApplication::setApplicationName(QString::fromLatin1(app_identity::name));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(app_identity::version));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(app_identity::id));
}

}  // namespace

void set_up_application(QApplication& app)
{
    reuse_large_blocks();
    apply_app_identity();
    app.setQuitOnLastWindowClosed(false);
    // The style keeps a pixmap of every button it paints, however large: a level's start
    // button alone is 1.8 MB at scale 1 and 7 MB at scale 2, kept long after the level has
    // moved on. Small ones (the other buttons) still fit.
    QPixmapCache::setCacheLimit(1024);  // kB
    install_game_fonts();
    set_window_icon_after_first_paint(app);
}
