#include "ui/dialogs.h"

#include "core/window_texts.h"
#include "ui/game_palette.h"

#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {
constexpr int minimum_width = 300;
}  // namespace

void ModalDialogs::message(QWidget* parent, const QString& text)
{
    QMessageBox box(parent);
    box.setObjectName("message_box");
    box.setPalette(game_palette());  // a window of its own: it takes nothing from its parent
    box.setWindowTitle(QString::fromUtf8(window_text::title));
    box.setIcon(QMessageBox::NoIcon);
    box.setText(text);
    box.addButton(QString::fromUtf8(window_text::ok), QMessageBox::AcceptRole);
    // Wide enough for the title bar to show the program's title, not an ellipsis.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(minimum_width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
}

QString ModalDialogs::prompt(QWidget* parent, const Prompt& prompt)
{
    QInputDialog dialog(parent);
    dialog.setObjectName(prompt.secret ? "password_prompt" : "text_prompt");
    dialog.setPalette(game_palette());
    dialog.setWindowTitle(prompt.title.isEmpty() ? QString::fromUtf8(window_text::title) : prompt.title);
    dialog.setLabelText(prompt.text);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(prompt.secret ? QLineEdit::Password : QLineEdit::Normal);
    // The field takes the dialog's hints; a masked one keeps what masking asks of a keyboard.
    Qt::InputMethodHints hints = prompt.takes;
    if (prompt.secret)
        hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
    dialog.setInputMethodHints(hints);
    dialog.setOkButtonText(QString::fromUtf8(window_text::ok));
    dialog.setCancelButtonText(QString::fromUtf8(window_text::cancel));
    // The dialog's own layout sets its minimum size when it is shown, so a minimum width set on
    // the dialog is lost: the width goes into the layout instead, as in the message box.
    if (QLayout* layout = dialog.layout())
        layout->addItem(new QSpacerItem(minimum_width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}
