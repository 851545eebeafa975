#include "app/application_setup.h"

#include "app/app_identity.h"
#include "app/window_icon.h"
#include "ui/game_font.h"

#include <QApplication>

void set_up_application(QApplication& app)
{
    apply_app_identity();
    QApplication::setWindowIcon(window_icon());
    app.setQuitOnLastWindowClosed(false);
    install_game_fonts();
}
