#include "dialogs.h"
#include "game.h"
#include "game_font.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Windows are hidden, not closed, as the game moves on; only the game ends the program.
    app.setQuitOnLastWindowClosed(false);
    install_game_fonts();

    ModalDialogs dialogs;
    Game game(dialogs);
    game.open();
    return app.exec();
}
