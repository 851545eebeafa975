#include "ui/fitted_caption.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

bool caption_fits(const QPushButton& button, const QFont& font)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    return contents.contains(QFontMetrics(font).boundingRect(contents, Qt::AlignCenter, button.text()));
}

}  // namespace

void shrink_font_to_fit_caption(QPushButton& button)
{
    // Below this a Latin caption is no longer readable; it is drawn there, cut, rather than
    // smaller still.
    constexpr qreal smallest_point_size = 6;
    QFont font = button.font();
    if (font.pointSizeF() <= 0 || caption_fits(button, font))
        return;  // a font sized in pixels is the caller's own choice; one that fits stays as it is
    do
        font.setPointSizeF(font.pointSizeF() - 0.5);
    while (!caption_fits(button, font) && font.pointSizeF() - 0.5 >= smallest_point_size);
    button.setFont(font);
}
