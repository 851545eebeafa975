#include "app/application_setup.h"
#include "app/display_check.h"
#include "app/game.h"
#include "ui/dialogs.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (!display_available(argc, argv)) {
        std::fprintf(stderr, "%s\n", no_display_message());
        return 1;
    }
    QApplication app(argc, argv);
    set_up_application(app);

    ModalDialogs dialogs;
    Game game(dialogs);
    game.open();
    return app.exec();
}
