#include "app/application_setup.h"
#include "startup/command_line.h"
#include "app/game.h"
#include "startup/platform_start_guard.h"
#include "startup/toolkit_arguments.h"
#include "ui/dialogs.h"

#include <QApplication>

#include <variant>

int main(int argc, char** argv)
{
    // Before the application object: --help, --version, usage errors and the lack of a
    // display are answered without reaching the window system.
    std::variant<int, ToolkitArguments> answer = answer_command_line(argc, argv);
    if (const int* status = std::get_if<int>(&answer))
        return *status;
    ToolkitArguments& arguments = std::get<ToolkitArguments>(answer);

    // A window system that cannot be started ends the program with one line, not an abort.
    PlatformStartGuard platform_start(arguments.argc(), arguments.argv());
    QApplication app(arguments.argc(), arguments.argv());
    platform_start.confirm_started();
    set_up_application(app);

    ModalDialogs dialogs;
    Game game(dialogs);
    game.open();
    return app.exec();
}
