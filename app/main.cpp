#include "app/application_setup.h"
#include "app/game.h"
#include "startup/command_line.h"
#include "startup/platform_start_guard.h"
#include "ui/dialogs.h"

#include <QApplication>

#include <variant>

int main(int argc, char** argv)
{
    // Before the application object: --help, --version and usage errors are answered without
    // reaching the window system.
    std::variant<Exit, ToolkitStart> start = read_command_line(argc, argv);
    if (const Exit* exit = std::get_if<Exit>(&start))
        return exit->report();
    ToolkitStart& toolkit = std::get<ToolkitStart>(start);

    // A window system that cannot be started ends the program with one line, not an abort.
    PlatformStartGuard platform_start(toolkit.request);
    QApplication app(toolkit.arguments.argc(), toolkit.arguments.argv());
    platform_start.confirm_started();
    set_up_application(app);

    ModalDialogs dialogs;
    Game game(dialogs);
    game.open();
    return app.exec();
}
