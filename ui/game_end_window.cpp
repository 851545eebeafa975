#include "ui/game_end_window.h"

#include "ui/click_area.h"
#include "ui/twips.h"

#include <QKeyEvent>

GameEndWindow::GameEndWindow()
    : PictureWindow("game_end", ":/pictures/game_end.jpg", twips_rect(5640, 195, 9330, 8970))
{
    // The whole client area takes the click; the window has no controls of its own.
    auto* click_area = new ClickArea(this);
    click_area->setObjectName("click_area");
    click_area->setGeometry(rect());
    connect(click_area, &ClickArea::clicked, this, &GameWindow::end_requested);
}

void GameEndWindow::keyPressEvent(QKeyEvent* event)
{
    if (is_activation_key(*event, true))
        Q_EMIT end_requested();
    else
        PictureWindow::keyPressEvent(event);
}
