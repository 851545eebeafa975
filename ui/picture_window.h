#pragma once

#include "ui/game_window.h"

class ScreenPicture;
struct ScreenRecord;

// A screen whose background is its picture at natural size from its top-left corner, at the
// screen's pixel ratio, cut off at the edges, with an invisible click area on it: the game-over
// and victory screens. A click in the area, or Return or Space pressed once, activates it.
class PictureWindow : public GameWindow {
    Q_OBJECT
public:
    explicit PictureWindow(const ScreenRecord& screen);

Q_SIGNALS:
    void activated();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ScreenPicture* picture_;
};
