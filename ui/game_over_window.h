#pragma once

#include "ui/picture_window.h"

// The game-over screen: its picture, and an invisible hot-spot over the picture's words
// "回主畫面" that leads back to the title screen. Return or Space does the same.
class GameOverWindow : public PictureWindow {
    Q_OBJECT
public:
    GameOverWindow();

Q_SIGNALS:
    void back_to_start_requested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
