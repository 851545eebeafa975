#pragma once

#include "ui/click_area.h"

#include <QPointer>
#include <QRect>

#include <string_view>
#include <utility>
#include <vector>

class PictureZoom;

// A framed box that shows its picture (by name, ui/picture_files.h) unscaled from the top-left
// of its inner area, at the screen's pixel ratio, and reports clicks anywhere on it. Its
// hot-spots and markers are children of inner(), placed in the picture's own coordinates and
// clipped to the inner area.
//
// Where the game lets the player look closer (the page), the box follows a zoom: the picture is
// drawn enlarged by its factor, from a painting with the pixels that factor needs, and every
// child placed with place() is moved and sized with it, so that a click lands on what the player
// sees there.
class PictureBox : public ClickArea {
    Q_OBJECT
public:
    static constexpr int border = 2;

    PictureBox(QWidget* parent, std::string_view picture);
    QWidget* inner() const { return inner_; }

    // A child of inner() at its place in the picture, unzoomed.
    void place(QWidget& child, const QRect& rect);
    void follow(PictureZoom& zoom);
    // A point of the screen in the coordinates of the inner area, which the zoom's are.
    QPointF area_point(const QPointF& global) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void apply_zoom();

    QWidget* viewport_;  // the inner area, which clips the zoomed picture
    QWidget* inner_;     // the picture, as large as the zoom draws it
    QPointer<PictureZoom> zoom_;
    std::vector<std::pair<QPointer<QWidget>, QRect>> places_;
};
