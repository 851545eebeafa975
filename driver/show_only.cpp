/*
 * Leaves a single game window on screen.
 */
#include "driver/show_only.h"

#include "app/game.h"
#include "ui/game_window.h"

namespace driver {

void show_only(Game& game, QWidget& window)
{
    // Shown before the others are hidden, so the screen is not left without a window in between.
    window.show();
    for (GameWindow* other : game.created_windows().all()) {
        if (other != &window && other->isVisible())
            other->hide();
    }
}

}  // namespace driver
