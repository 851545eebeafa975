#include "game_end_window.h"

#include "twips.h"

#include <QMouseEvent>

GameEndWindow::GameEndWindow(QWidget* parent)
    : PictureWindow("game_end", ":/pictures/game_end.jpg", twips_rect(5640, 195, 9330, 8970), parent)
{
}

void GameEndWindow::mousePressEvent(QMouseEvent* event)
{
    click_.press(event);
}

void GameEndWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (click_.release(event, rect()))
        Q_EMIT clicked();
}
