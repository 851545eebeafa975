// The game as a page: the same windows and moves as the desktop program, in the browser's
// screen, with its pictures fetched as it runs. The page's own script (page.js) loads this module; when the player ends the game the
// script hears of it and offers to play again, as a page cannot close its tab.

#include "app/application_setup.h"
#include "app/game.h"
#include "ui/dialogs.h"
#include "ui/start_window.h"
#include "web/cancelled_touch.h"
#include "web/page_pictures.h"
#include "web/page_sight.h"
#include "web/picture_gestures.h"
#include "web/text_entry.h"
#include "web/view_fit.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/bind.h>

namespace {

// The page's part, in page.js.
EM_JS(void, tell_page_game_ended, (), {
    if (Module.gameEnded)
        Module.gameEnded();
});

Game* page_game = nullptr;

// The title's start button pressed, for a press the page took before the game ran
// (early_title.js): as the player's, on the title in view.
void press_start_on_page()
{
    StartWindow* start = page_game != nullptr ? page_game->created_windows().start : nullptr;
    if (start != nullptr && start->isVisible()) {
        if (auto* button = start->findChild<QPushButton*>())
            button->click();
    }
}

}  // namespace

EMSCRIPTEN_BINDINGS(page_start)
{
    emscripten::function("pressStart", &press_start_on_page);
}

int main(int argc, char** argv)
{
    // The page takes the device's keyboard itself (PageTextEntry): the toolkit's own input
    // context would raise a phone's keyboard for any widget that takes the focus.
    qputenv("QT_IM_MODULE", "none");
    // Static: the browser's main() returns while the page goes on, with the application object
    // and the game still in use by the browser's event loop.
    static QApplication app(argc, argv);
    set_up_application(app);

    // The page's one thread cannot wait in a dialog: each is answered from the event loop.
    static OpenDialogs dialogs;
    static CancelledTouch cancelled_touch;
    static ViewFit view_fit(*QGuiApplication::primaryScreen());
    static PageTextEntry text_entry(view_fit);
    static PagePictures pictures(view_fit);
    static PictureGestures gestures(view_fit);
    static Game game(dialogs);
    page_game = &game;
    QObject::connect(&game, &Game::program_ended, [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->hide();
        tell_page_game_ended();
    });
    static PageSight sight(game);
    game.open();
    pictures.fetch();
    return app.exec();
}
