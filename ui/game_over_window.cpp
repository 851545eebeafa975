/*
 * Shows the game-over picture and turns a click on its hot-spot, or an activation key, into
 * back_to_start_requested(). Other keys go on to PictureWindow, and the window itself does not
 * navigate.
 */
#include "ui/game_over_window.h"

#include "ui/click_area.h"
#include "ui/twips.h"

#include <QKeyEvent>

GameOverWindow::GameOverWindow()
    : PictureWindow("game_over", ":/pictures/game_over.jpg", twips_rect(5640, 570, 9390, 9015))
{
    auto* label1 = new ClickArea(this);
    label1->setObjectName("Label1");
    label1->setGeometry(twips_rect(6240, 8160, 2415, 615));
    connect(label1, &ClickArea::clicked, this, &GameOverWindow::back_to_start_requested);
}

void GameOverWindow::keyPressEvent(QKeyEvent* event)
{
    if (is_activation_key(*event, true))
        Q_EMIT back_to_start_requested();
    else
        PictureWindow::keyPressEvent(event);
}
