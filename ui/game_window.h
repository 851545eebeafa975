#pragma once

#include <QWidget>

// Every window of the game: its name, its caption, its client area fixed at the designed place
// and size, and a frame with close and minimise boxes but no maximise box, since nothing in it
// resizes. Closing it through the frame asks for the end of the program: with every other
// window hidden, nothing would be left on the screen.
class GameWindow : public QWidget {
    Q_OBJECT
public:
    GameWindow(const QString& name, const QString& caption, const QRect& client_area);

Q_SIGNALS:
    void end_requested();

protected:
    void closeEvent(QCloseEvent* event) override;
};
