#pragma once

#include "ui/input_memory.h"

#include <QObject>

#include <optional>

class QWindow;

// Keeps the second half of a double-click away from a window that was not there when the
// double-click began. Shown under the pointer by the first click, such a window would take
// the second one as a click of its own: a victory screen ended at once, a countdown started
// before the player has looked. Whatever the toolkit makes of that second press (a press, or
// a press and a double-click), the window ignores it up to its release. On Wayland, where no
// program learns where its windows lie, that is any press on it within the double-click
// interval, wherever it lands.
class DoubleClickGuard : public QObject {
public:
    // Watches `window`'s mouse events from the window system; the window is the guard's parent.
    // Presses are remembered in `memory`, which the other windows of the game share.
    DoubleClickGuard(QWindow& window, InputMemory& memory);

    void use_memory(InputMemory& memory) { memory_ = &memory; }

    // The window has just been shown: a press that completes a double-click begun before now
    // is not meant for it.
    void arm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Press = InputMemory::Press;
    bool completes_double_click(const Press& earlier, const Press& press) const;

    InputMemory* memory_;
    std::optional<Press> armed_;
    bool ignoring_ = false;
};
