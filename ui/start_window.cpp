/*
 * Builds the title screen's button from screen::title and passes its click on as start_requested,
 * leaving the start itself to the connected receiver.
 */
#include "ui/start_window.h"

#include "core/screens.h"
#include "core/window_texts.h"
#include "ui/fitted_caption.h"
#include "ui/twips.h"

#include <QPushButton>

StartWindow::StartWindow()
    : GameWindow(screen::title)
{
    // The window is the button's parent and so deletes it.
    auto* command1 = new QPushButton(QString::fromUtf8(window_text::start_button), this);
    command1->setObjectName(QString::fromUtf8(screen::title.click_area_name));
    command1->setGeometry(twips_rect(screen::title.click_area));
    shrink_font_to_fit_caption(*command1);
    command1->setFocus();
    connect(command1, &QPushButton::clicked, this, &StartWindow::start_requested);
}
