#pragma once

#include "ui/picture_window.h"

// The victory screen: its picture, and a click anywhere on it ends the program.
class GameEndWindow : public PictureWindow {
    Q_OBJECT
public:
    GameEndWindow();
};
