#pragma once

#include <QPixmap>
#include <QWidget>

// A window whose background is a picture at natural size from its top-left corner, cut off
// at the edges: the game-over and victory screens.
class PictureWindow : public QWidget {
    Q_OBJECT
public:
    PictureWindow(const QString& name, const QString& picture, const QRect& client_area,
                  QWidget* parent = nullptr);

Q_SIGNALS:
    void end_requested();  // closed through its frame

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPixmap picture_;
};
