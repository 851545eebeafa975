#include "app/application_setup.h"
#include "app/command_line.h"
#include "app/game.h"
#include "ui/dialogs.h"

#include <QApplication>

#include <optional>

int main(int argc, char** argv)
{
    if (const std::optional<int> status = answer_command_line(argc, argv))
        return *status;
    QApplication app(argc, argv);
    set_up_application(app);

    ModalDialogs dialogs;
    Game game(dialogs);
    game.open();
    return app.exec();
}
