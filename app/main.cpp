#include "app/application_setup.h"
#include "app/command_line.h"
#include "app/display_check.h"
#include "app/game.h"
#include "ui/dialogs.h"

#include <QApplication>

#include <cstdio>
#include <optional>

int main(int argc, char** argv)
{
    // --help, --version and usage errors need no display.
    if (const std::optional<int> status = answer_command_line(argc, argv))
        return *status;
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
