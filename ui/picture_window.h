#pragma once

#include "ui/game_window.h"

class ScreenPicture;

// A window whose background is a picture (a resource name) at natural size from its top-left
// corner, at the screen's pixel ratio, cut off at the edges: the game-over and victory screens.
class PictureWindow : public GameWindow {
    Q_OBJECT
public:
    PictureWindow(const QString& name, const QString& picture, const QRect& client_area);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScreenPicture* picture_;
};
