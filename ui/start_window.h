#pragma once

#include <QWidget>

class QPushButton;

// The title screen: one button that starts the game at level 1.
class StartWindow : public QWidget {
    Q_OBJECT
public:
    explicit StartWindow(QWidget* parent = nullptr);

Q_SIGNALS:
    void start_requested();
    void end_requested();  // closed through its frame

protected:
    void closeEvent(QCloseEvent* event) override;
};
