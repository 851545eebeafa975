#pragma once

#include <QWidget>

class DoubleClickGuard;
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

Q_SIGNALS:
    void end_requested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

    // Return, Enter or Space pressed once (not the key's auto-repeat).
    static bool is_activation_key(const QKeyEvent& event, bool space_too);

private:
    void keep_size_on_new_screen();

    // The last key released in any game window: an X server repeats a held key as a release
    // and a press with the same timestamp, which the toolkit does not always mark as a repeat.
    struct Release {
        int key = 0;
        quint64 timestamp = 0;
    };
    static Release last_release_;

    DoubleClickGuard* double_click_guard_ = nullptr;  // made with the native window
};
