#include "start_window.h"

#include "fixed_window.h"
#include "program_texts.h"
#include "twips.h"

#include <QCloseEvent>
#include <QPushButton>

StartWindow::StartWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName("Start");
    setWindowTitle(QString::fromUtf8(program_text::start_caption));
    place_fixed_window(*this, twips_rect(7200, 2265, 4680, 3195));

    auto* command1 = new QPushButton(QString::fromUtf8(program_text::start_button), this);
    command1->setObjectName("Command1");
    command1->setGeometry(twips_rect(1560, 1200, 1455, 495));
    command1->setFocus();
    connect(command1, &QPushButton::clicked, this, &StartWindow::start_requested);
}

void StartWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Q_EMIT end_requested();
}
