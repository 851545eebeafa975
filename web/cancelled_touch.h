#pragma once

#include <QObject>

// A touch that the browser cancels (a system gesture takes it over: a swipe from the screen's
// edge, a long press) presses nothing. The toolkit ends a cancelled touch with a release of the
// mouse it made of it, at the finger's last place, which clicks whatever the finger was on: a
// back gesture begun over "Exit Game" would end the game. That one release is moved off every
// widget, so that what was pressed lets go without a click.
class CancelledTouch : public QObject {
public:
    CancelledTouch();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QObject* cancelled_in_ = nullptr;  // the window whose next release ends a cancelled touch
};
