#pragma once

#include "ui/double_click_guard.h"
#include "ui/input_memory.h"

#include <QPointer>
#include <QWidget>

struct ScreenRecord;

// Every window of the game: its name, its caption, its client area fixed at the designed place
// and size, the game's own light palette whatever the desktop's, and a frame with close and
// minimise boxes but no maximise box, since nothing in it resizes. Closing it through the frame
// asks for the end of the program: with every other window hidden, nothing would be left on
// the screen.
//
// A window the game hides gives up its painted pixels until it is shown again.
//
// A window just shown ignores the second half of a double-click begun before it was there,
// and Return or Enter presses the focused button, as Space does.
class GameWindow : public QWidget {
    Q_OBJECT
public:
    GameWindow(const QString& name, const QString& caption, const QRect& client_area);
    explicit GameWindow(const ScreenRecord& screen);  // its name, caption and client area

    // What the player did last is shared with the other windows of one game; a window left
    // alone remembers only its own input.
    void share_input_memory(InputMemory& memory);

Q_SIGNALS:
    void end_requested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

    // Return, Enter or Space pressed once (not the key's auto-repeat).
    bool is_activation_key(const QKeyEvent& event, bool space_too) const;

private:
    void keep_size_on_new_screen();

    InputMemory own_input_memory_;
    InputMemory* input_memory_ = &own_input_memory_;
    QPointer<DoubleClickGuard> double_click_guard_;  // made with the native window, which owns it
};
