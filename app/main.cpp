#include "app/application_setup.h"
#include "app/game.h"
#include "ui/dialogs.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    set_up_application(app);

    ModalDialogs dialogs;
    Game game(dialogs);
    game.open();
    return app.exec();
}
