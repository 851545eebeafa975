#include "ui/game_window.h"

#include <QCloseEvent>

GameWindow::GameWindow(const QString& name, const QString& caption, const QRect& client_area)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowCloseButtonHint)
{
    setObjectName(name);
    setWindowTitle(caption);
    setGeometry(client_area);
    setFixedSize(client_area.size());
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Q_EMIT end_requested();
}
