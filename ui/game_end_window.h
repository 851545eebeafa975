#pragma once

#include "ui/picture_window.h"

// The victory screen: its picture, and a click anywhere on it, or Return or Space, ends the
// program.
class GameEndWindow : public PictureWindow {
    Q_OBJECT
public:
    GameEndWindow();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
