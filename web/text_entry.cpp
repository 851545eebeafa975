#include "web/text_entry.h"

#include "web/view_fit.h"

#include <QApplication>
#include <QEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>

#include <emscripten.h>
#include <emscripten/bind.h>

#include <string>

namespace {

// The one entry of the page, for the page's calls.
PageTextEntry* page_entry = nullptr;

// The page's side, in page_text_entry.js; places in CSS pixels of the view.
EM_JS(void, open_page_field, (int x, int y, int width, int height, const char* keyboard, int max_length), {
    if (Module.openTextEntry)
        Module.openTextEntry(x, y, width, height, UTF8ToString(keyboard), max_length);
});
EM_JS(void, move_page_field, (int x, int y, int width, int height), {
    if (Module.moveTextEntry)
        Module.moveTextEntry(x, y, width, height);
});
// The text, the selection's other end (anchor) and the cursor, the same where nothing is
// selected; in UTF-16 code units, as both fields count.
EM_JS(void, set_page_field, (const char* text, int anchor, int cursor), {
    if (Module.setTextEntry)
        Module.setTextEntry(UTF8ToString(text), anchor, cursor);
});
EM_JS(void, close_page_field, (), {
    if (Module.closeTextEntry)
        Module.closeTextEntry();
});

// The keyboard a field's hints ask for, as the page names it (the inputmode attribute).
const char* keyboard_for(Qt::InputMethodHints hints)
{
    if (hints & Qt::ImhDigitsOnly)
        return "numeric";
    if (hints & (Qt::ImhFormattedNumbersOnly | Qt::ImhPreferNumbers))
        return "decimal";
    return "text";
}

int anchor_of(const QLineEdit& field)
{
    if (!field.hasSelectedText())
        return field.cursorPosition();
    return field.cursorPosition() == field.selectionStart() ? field.selectionEnd() : field.selectionStart();
}

void typed_on_page(const std::string& text, int anchor, int cursor)
{
    if (page_entry != nullptr)
        page_entry->typed(QString::fromStdString(text), anchor, cursor);
}

void pressed_on_page(const std::string& key)
{
    if (page_entry != nullptr)
        page_entry->pressed(QString::fromStdString(key));
}

}  // namespace

EMSCRIPTEN_BINDINGS(page_text_entry)
{
    emscripten::function("textEntryTyped", &typed_on_page);
    emscripten::function("textEntryPressed", &pressed_on_page);
}

PageTextEntry::PageTextEntry(const ViewFit& fit)
    : fit_(fit)
{
    page_entry = this;
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow_focus(now); });
    connect(&fit_, &ViewFit::refitted, this, &PageTextEntry::place);
}

PageTextEntry::~PageTextEntry()
{
    page_entry = nullptr;
}

void PageTextEntry::follow_focus(QWidget* now)
{
    auto* field = qobject_cast<QLineEdit*>(now);
    if (field == field_)
        return;
    close();
    if (field == nullptr || field->isReadOnly())
        return;
    // Once the field's dialog is on screen: showing its window gives that window the page's
    // focus, which the page's field takes back. Still in the handler of the tap that opened
    // the prompt, where a browser lets a focus raise its keyboard.
    QMetaObject::invokeMethod(
        this,
        [this, field = QPointer<QLineEdit>(field)] {
            if (field != nullptr && field->hasFocus() && field_ == nullptr)
                open(*field);
        },
        Qt::QueuedConnection);
}

void PageTextEntry::open(QLineEdit& field)
{
    field_ = &field;
    connect(&field, &QLineEdit::textChanged, this, [this] {
        if (!copying_)
            show_on_page();
    });
    // The page's field takes no more than this one: the rest of a long paste would be kept there
    // alone, and the next keys would edit text the player never sees.
    const QRect place = fit_.view_rect(field);
    open_page_field(place.x(), place.y(), place.width(), place.height(), keyboard_for(field.inputMethodHints()),
                    field.maxLength());
    show_on_page();
}

void PageTextEntry::show_on_page() const
{
    set_page_field(field_->text().toUtf8().constData(), anchor_of(*field_), field_->cursorPosition());
}

void PageTextEntry::close()
{
    if (field_ == nullptr)
        return;
    disconnect(field_, nullptr, this, nullptr);
    field_ = nullptr;
    close_page_field();
}

void PageTextEntry::place() const
{
    if (field_ == nullptr)
        return;
    const QRect place = fit_.view_rect(*field_);
    move_page_field(place.x(), place.y(), place.width(), place.height());
}

bool PageTextEntry::eventFilter(QObject* watched, QEvent* event)
{
    // A prompt opens with its field focused, as the toolkit's prompts do elsewhere. Here the
    // platform activates a dialog's window as soon as it exists, before its field is shown,
    // and the focus goes on to the dialog's first button.
    if (event->type() == QEvent::Show) {
        if (auto* prompt = qobject_cast<QInputDialog*>(watched)) {
            if (auto* field = prompt->findChild<QLineEdit*>())
                field->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    if (event->type() == QEvent::WindowUnblocked && blocked_ != nullptr && watched == blocked_->window()) {
        QLineEdit* field = blocked_;
        blocked_ = nullptr;
        if (field->hasFocus() && field_ == nullptr)
            open(*field);
        return false;
    }
    if (watched != field_ && (field_ == nullptr || watched != field_->window()))
        return false;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        place();
        break;
    case QEvent::Hide:
        close();
        break;
    // Under a dialog opened over the prompt (the time-out's box), what the player types goes to
    // that dialog, as the toolkit's modality sends it; the field comes back with the prompt.
    case QEvent::WindowBlocked:
        blocked_ = field_;
        close();
        break;
    default:
        break;
    }
    return false;
}

void PageTextEntry::typed(const QString& text, int anchor, int cursor)
{
    if (field_ == nullptr)
        return;
    copying_ = true;
    if (field_->text() != text)
        field_->setText(text);
    if (anchor == cursor)
        field_->setCursorPosition(cursor);
    else
        field_->setSelection(anchor, cursor - anchor);
    copying_ = false;
    // Where the field makes other of the page's text or cursor (cuts the text to its length,
    // say), the page's field takes the field's, so that the next key edits what shows.
    if (field_->text() != text || anchor_of(*field_) != anchor || field_->cursorPosition() != cursor)
        show_on_page();
}

void PageTextEntry::pressed(const QString& key)
{
    if (field_ == nullptr)
        return;
    const int code = key == QLatin1String("Enter") ? Qt::Key_Return : key == QLatin1String("Escape") ? Qt::Key_Escape : 0;
    if (code == 0)
        return;
    // As the key would come to the field itself: the field passes it on to its dialog.
    QPointer<QLineEdit> field = field_;
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
    QApplication::sendEvent(field, &press);
    if (field != nullptr) {
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier);
        QApplication::sendEvent(field, &release);
    }
}
