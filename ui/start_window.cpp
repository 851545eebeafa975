#include "ui/start_window.h"

#include "core/window_texts.h"
#include "ui/fitted_caption.h"
#include "ui/twips.h"

#include <QPushButton>

StartWindow::StartWindow()
    : GameWindow("Start", QString::fromUtf8(window_text::start_caption), twips_rect(7200, 2265, 4680, 3195))
{
    auto* command1 = new QPushButton(QString::fromUtf8(window_text::start_button), this);
    command1->setObjectName("Command1");
    command1->setGeometry(twips_rect(1560, 1200, 1455, 495));
    shrink_font_to_fit_caption(*command1);
    command1->setFocus();
    connect(command1, &QPushButton::clicked, this, &StartWindow::start_requested);
}
