#include "app/application_setup.h"

#include "app/app_identity.h"
#include "app/window_icon.h"
#include "ui/game_font.h"

#include <QApplication>
#include <QPixmapCache>

void set_up_application(QApplication& app)
{
    apply_app_identity();
    app.setQuitOnLastWindowClosed(false);
    // The style keeps a pixmap of every button it paints, however large: a level's start
    // button alone is 7 MB at scale 2, kept long after the level has moved on.
    QPixmapCache::setCacheLimit(2048);  // kB
    install_game_fonts();
    set_window_icon_after_first_paint(app);
}
