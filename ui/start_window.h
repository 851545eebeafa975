#pragma once

#include "ui/game_window.h"

// The title screen: one button that starts the game at level 1.
class StartWindow : public GameWindow {
    Q_OBJECT
public:
    StartWindow();

Q_SIGNALS:
    void start_requested();
};
