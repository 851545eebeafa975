#pragma once

#include "click_area.h"
#include "picture_window.h"

// The victory screen: its picture, and a click anywhere on it ends the program.
class GameEndWindow : public PictureWindow {
    Q_OBJECT
public:
    explicit GameEndWindow(QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ClickDetector click_;
};
