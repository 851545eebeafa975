#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QLineEdit;
class QWidget;
class ViewFit;

// The device's own keyboard for the game's text prompts. A field of the page is what every
// browser raises its on-screen keyboard for, at a tap or a focus, and feeds with whatever that
// keyboard sends: keys one at a time, a word from its suggestions, a paste, an input method's
// commit. So while a prompt's field has the focus, the page lays an invisible field of its own
// over it (page_text_entry.js), and what the player types there is copied into the prompt's
// field, text and cursor, as it changes; Enter and Escape answer the prompt as they do on its
// field. The two hold the same: the page's field takes no more than the prompt's, and takes the
// prompt's text and cursor back wherever that field made other of an edit. The page's field
// offers the keyboard the prompt asks for (a number pad for a number).
class PageTextEntry : public QObject {
    Q_OBJECT
public:
    explicit PageTextEntry(const ViewFit& fit);
    ~PageTextEntry() override;

    // From the page's field: its text, and its cursor with the selection's other end (anchor).
    void typed(const QString& text, int anchor, int cursor);
    void pressed(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow_focus(QWidget* now);
    void open(QLineEdit& field);
    void close();
    void place() const;
    void show_on_page() const;

    const ViewFit& fit_;
    QPointer<QLineEdit> field_;
    QPointer<QLineEdit> blocked_;  // the field under a dialog opened over its prompt
    bool copying_ = false;  // the page's text going into the field
};
