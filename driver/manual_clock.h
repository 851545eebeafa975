#pragma once

#include <QObject>

class QTimer;

// While it lives, the real clock's expirations of the level timers (Timer1, Timer2) are
// swallowed: only tick() moves them, so a slow machine, a sanitizer or a debugger cannot slip
// in an extra tick, and a scripted run gives the same result every time.
class ManualClock : public QObject {
public:
    ManualClock();
    ~ManualClock() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// One expiration of the timer, delivered as its own would be: from the event loop, which then
// goes on with what the handler posted (a dialog's later answer among them).
void tick(QTimer& timer);
