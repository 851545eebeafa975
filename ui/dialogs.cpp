#include "ui/dialogs.h"

#include "core/window_texts.h"
#include "ui/game_palette.h"

#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <utility>

namespace {

constexpr int minimum_width = 300;

QMessageBox* new_message_box(QWidget* parent, const QString& text)
{
    auto* box = new QMessageBox(parent);
    box->setObjectName("message_box");
    box->setPalette(game_palette());  // a window of its own: it takes nothing from its parent
    box->setWindowTitle(QString::fromUtf8(window_text::title));
    box->setIcon(QMessageBox::NoIcon);
    box->setText(text);
    box->addButton(QString::fromUtf8(window_text::ok), QMessageBox::AcceptRole);
    // Wide enough for the title bar to show the program's title, not an ellipsis.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        grid->addItem(new QSpacerItem(minimum_width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}

QInputDialog* new_prompt(QWidget* parent, const Prompt& prompt)
{
    auto* dialog = new QInputDialog(parent);
    dialog->setObjectName(prompt.secret ? "password_prompt" : "text_prompt");
    dialog->setPalette(game_palette());
    dialog->setWindowTitle(prompt.title.isEmpty() ? QString::fromUtf8(window_text::title) : prompt.title);
    dialog->setLabelText(prompt.text);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setTextEchoMode(prompt.secret ? QLineEdit::Password : QLineEdit::Normal);
    // The field takes the dialog's hints; a masked one keeps what masking asks of a keyboard.
    Qt::InputMethodHints hints = prompt.takes;
    if (prompt.secret)
        hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
    dialog->setInputMethodHints(hints);
    dialog->setOkButtonText(QString::fromUtf8(window_text::ok));
    dialog->setCancelButtonText(QString::fromUtf8(window_text::cancel));
    // The dialog's own layout sets its minimum size when it is shown, so a minimum width set on
    // the dialog is lost: the width goes into the layout instead, as in the message box.
    if (QLayout* layout = dialog->layout())
        layout->addItem(new QSpacerItem(minimum_width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed));
    return dialog;
}

QString answer_of(const QInputDialog& dialog, int result)
{
    return result == QDialog::Accepted ? dialog.textValue() : QString();
}

// Modal to the whole program, as exec() makes a dialog (open() would block only its parent's
// window), and gone once answered. On top and taking the input, as the newest dialog: the
// browser's platform activates a window as it is made, before it is modal, and so hands the
// input on to the dialog open under it.
void show_without_waiting(QDialog& dialog)
{
    dialog.setAttribute(Qt::WA_DeleteOnClose);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

}  // namespace

// A dialog destroyed with its parent while it waits answers nothing: its window is gone.
void ModalDialogs::message(QWidget* parent, const QString& text, Closed closed)
{
    QPointer<QMessageBox> box = new_message_box(parent, text);
    box->exec();
    if (box == nullptr)
        return;
    delete box;
    closed();
}

void ModalDialogs::prompt(QWidget* parent, const Prompt& prompt, Answered answered)
{
    QPointer<QInputDialog> dialog = new_prompt(parent, prompt);
    const int result = dialog->exec();
    if (dialog == nullptr)
        return;
    const QString answer = answer_of(*dialog, result);
    delete dialog;
    answered(answer);
}

void OpenDialogs::message(QWidget* parent, const QString& text, Closed closed)
{
    QMessageBox* box = new_message_box(parent, text);
    QObject::connect(box, &QDialog::finished, box, [closed = std::move(closed)](int) { closed(); });
    show_without_waiting(*box);
}

void OpenDialogs::prompt(QWidget* parent, const Prompt& prompt, Answered answered)
{
    QInputDialog* dialog = new_prompt(parent, prompt);
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [dialog, answered = std::move(answered)](int result) { answered(answer_of(*dialog, result)); });
    show_without_waiting(*dialog);
}
