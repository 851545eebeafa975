/*
 * Gives a window its frame and fixed client area; CustomizeWindowHint drops the default frame
 * buttons, leaving just those listed.
 */
#include "fixed_window.h"

#include <QRect>
#include <QWidget>

void place_fixed_window(QWidget& window, const QRect& client_area)
{
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint);
    window.setGeometry(client_area);
    window.setFixedSize(client_area.size());
}
