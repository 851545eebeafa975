#pragma once

#include "ui/click_area.h"

#include <string_view>

// A framed box that shows its picture (by name, ui/picture_files.h) unscaled from the top-left
// of its inner area, at the screen's pixel ratio, and reports clicks anywhere on it. Its
// hot-spots and markers are children of inner(), placed in the picture's own coordinates and
// clipped to the inner area.
class PictureBox : public ClickArea {
    Q_OBJECT
public:
    static constexpr int border = 2;

    PictureBox(QWidget* parent, std::string_view picture);
    QWidget* inner() const { return inner_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* inner_;
};
