#pragma once

#include <QColor>
#include <QWidget>

// The circle around a found difference: a 2 px outline, the largest circle centred in its
// rectangle, drawn inside it. It takes no clicks; they fall through to what lies beneath. In a
// zoomed picture its outline is enlarged with the picture.
class Marker : public QWidget {
    Q_OBJECT
public:
    Marker(QWidget* parent, int border_width);
    void set_colour(const QColor& colour);
    QColor colour() const { return colour_; }
    void set_scale(qreal scale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
    int border_width_;
    qreal scale_ = 1;
};
