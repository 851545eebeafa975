/*
 * Accepts the mouse events, because Qt passes an ignored one on to the parent widget.
 */
#include "ui/text_label.h"

#include <QMouseEvent>

TextLabel::TextLabel(QWidget* parent)
    : QLabel(parent)
{
    // A child widget otherwise lets its parent's background show through.
    setAutoFillBackground(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
}

void TextLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}
void TextLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}
void TextLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}
