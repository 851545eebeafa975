#pragma once

#include <QWidget>

// An invisible area that reports clicks: a left press and a release inside it, as buttons do.
// It paints nothing, so what lies beneath shows through. A double-click's second press is not
// a click, and double-clicks stop here rather than reach the window behind.
class ClickArea : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
