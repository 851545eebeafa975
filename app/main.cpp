#include "app/application_setup.h"
#include "app/command_line.h"
#include "app/game.h"
#include "ui/dialogs.h"

#include <QApplication>

#include <optional>

int main(int argc, char** argv)
{
    // Before the application object: --help, --version, usage errors and the lack of a
    // display are answered without reaching the window system.
    if (const std::optional<int> status = answer_command_line(argc, argv))
        return *status;
    QApplication app(argc, argv);
    set_up_application(app);

    ModalDialogs dialogs;
    Game game(dialogs);
    game.open();
    return app.exec();
}
