#pragma once

#include <QWidget>

class QMouseEvent;

// Tells a click from a mouse event stream: a left press and a release inside the widget,
// as buttons do. A double-click's second press is not a click.
class ClickDetector {
public:
    void press(const QMouseEvent* event);
    bool release(const QMouseEvent* event, const QRect& area);
    void cancel() { pressed_ = false; }

private:
    bool pressed_ = false;
};

// A widget that reports clicks. Double-clicks stop here and do not reach the window behind.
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
    ClickDetector click_;
};
