#include "app/application_setup.h"

#include "ui/game_font.h"

#include <QApplication>

void set_up_application(QApplication& app)
{
    app.setQuitOnLastWindowClosed(false);
    install_game_fonts();
}
