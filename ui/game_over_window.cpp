#include "game_over_window.h"

#include "hot_spot.h"
#include "twips.h"

GameOverWindow::GameOverWindow(QWidget* parent)
    : PictureWindow("game_over", ":/pictures/game_over.jpg", twips_rect(5640, 570, 9390, 9015), parent)
{
    auto* label1 = new HotSpot(this);
    label1->setObjectName("Label1");
    label1->setGeometry(twips_rect(6240, 8160, 2415, 615));
    connect(label1, &HotSpot::clicked, this, &GameOverWindow::back_to_start_requested);
}
