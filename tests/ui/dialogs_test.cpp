#include "core/window_texts.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

// Makes the kind of real dialogs a row names: waiting in exec(), or shown without waiting.
using DialogsMaker = std::function<std::unique_ptr<Dialogs>()>;
Q_DECLARE_METATYPE(DialogsMaker)

// The real modal dialogs, closed by a timer that finds the active modal widget: the way a
// player meets them, with timers still ticking behind them. Every case runs on both kinds.
class DialogsTest : public QObject {
    Q_OBJECT

private:
    // Runs `act` on the modal dialog once it is open.
    static void when_open(std::function<void(QWidget*)> act)
    {
        QTimer::singleShot(0, qApp, [act] {
            QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
            act(QApplication::activeModalWidget());
        });
    }

    // The prompt's answer once it has come, whichever way it comes; empty if none came.
    static std::optional<QString> ask(Dialogs& dialogs, QWidget* parent, const Prompt& prompt)
    {
        std::optional<QString> answer;
        dialogs.prompt(parent, prompt, [&](const QString& text) { answer = text; });
        if (!QTest::qWaitFor([&] { return answer.has_value(); }))
            return std::nullopt;
        return answer;
    }

    static void show_message(Dialogs& dialogs, QWidget* parent, const QString& text)
    {
        bool closed = false;
        dialogs.message(parent, text, [&] { closed = true; });
        QVERIFY(QTest::qWaitFor([&] { return closed; }));
    }

    static void add_kinds()
    {
        QTest::addColumn<DialogsMaker>("make");
        QTest::newRow("waiting") << DialogsMaker([] { return std::make_unique<ModalDialogs>(); });
        QTest::newRow("open") << DialogsMaker([] { return std::make_unique<OpenDialogs>(); });
    }

    // The kind of dialogs the current row of add_kinds names.
    static std::unique_ptr<Dialogs> dialogs_of_the_row()
    {
        QFETCH(DialogsMaker, make);
        return make();
    }

private Q_SLOTS:
    void message_box_is_plain_and_timers_keep_ticking_data() { add_kinds(); }

    // Catches a message box with the wrong title, an icon, extra buttons, or one that stops timers.
    void message_box_is_plain_and_timers_keep_ticking()
    {
        const std::unique_ptr<Dialogs> dialogs = dialogs_of_the_row();
        QWidget parent;
        parent.show();
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(10);
        QString title;
        QString text;
        int buttons = 0;
        QMessageBox::Icon icon = QMessageBox::Warning;
        when_open([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box != nullptr);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = static_cast<int>(box->buttons().size());
            QTRY_VERIFY(ticks >= 3);
            box->buttons().first()->click();
        });
        show_message(*dialogs, &parent, QStringLiteral("糟糕！時間到了"));
        QCOMPARE(title, QString::fromUtf8(window_text::title));
        QCOMPARE(text, QStringLiteral("糟糕！時間到了"));
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(buttons, 1);
        QVERIFY(ticks >= 3);
    }

    void prompt_masks_secrets_and_cancel_gives_empty_data()
    {
        QTest::addColumn<DialogsMaker>("make");
        QTest::addColumn<bool>("secret");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("expected");
        const DialogsMaker waiting = [] { return std::make_unique<ModalDialogs>(); };
        const DialogsMaker open = [] { return std::make_unique<OpenDialogs>(); };
        for (const auto& [kind, make] : {std::pair{"waiting", waiting}, std::pair{"open", open}}) {
            QTest::addRow("password, OK, %s", kind) << make << true << true << "7095";
            QTest::addRow("time, OK, %s", kind) << make << false << true << "7095";
            QTest::addRow("time, Cancel, %s", kind) << make << false << false << "";
        }
    }

    // Catches a password shown in the clear, or a Cancel that returns the typed text.
    void prompt_masks_secrets_and_cancel_gives_empty()
    {
        QFETCH(bool, secret);
        QFETCH(bool, accept);
        QFETCH(QString, expected);
        const std::unique_ptr<Dialogs> dialogs = dialogs_of_the_row();
        QLineEdit::EchoMode mode = QLineEdit::Normal;
        QString title;
        when_open([&](QWidget* w) {
            auto* dialog = qobject_cast<QInputDialog*>(w);
            QVERIFY(dialog != nullptr);
            title = dialog->windowTitle();
            auto* field = dialog->findChild<QLineEdit*>();
            mode = field->echoMode();
            QTest::keyClicks(field, "7095");
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
        const std::optional<QString> answer =
            ask(*dialogs, nullptr,
                {.text = QStringLiteral("prompt"),
                 .title = secret ? QStringLiteral("Enter Password") : QString(),
                 .secret = secret});
        QCOMPARE(answer, std::optional<QString>(expected));
        QCOMPARE(mode, secret ? QLineEdit::Password : QLineEdit::Normal);
        QCOMPARE(title, secret ? QStringLiteral("Enter Password") : QString::fromUtf8(window_text::title));
    }

    void dialogs_open_wide_enough_for_their_titles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("message box") << "message";
        QTest::newRow("password prompt") << "password";
        QTest::newRow("time prompt") << "time";
    }

    // Catches a minimum width set on the dialog but overridden by its layout when it is
    // shown: too narrow a dialog has its title cut short by the window manager.
    void dialogs_open_wide_enough_for_their_titles()
    {
        QFETCH(QString, kind);
        ModalDialogs dialogs;
        QWidget parent;
        parent.show();
        int width = 0;
        int title_width = 0;
        when_open([&](QWidget* w) {
            QTRY_VERIFY(w->isVisible());
            width = w->width();
            title_width = w->fontMetrics().horizontalAdvance(w->windowTitle());
            w->close();
        });
        if (kind == "message")
            show_message(dialogs, &parent, QStringLiteral("好"));
        else
            ask(dialogs, &parent,
                {.text = QStringLiteral("秒"),
                 .title = kind == "password" ? QStringLiteral("Enter Password") : QString(),
                 .secret = kind == "password"});
        QVERIFY2(width >= 300, qPrintable(QString::number(width)));
        QVERIFY(width > title_width);
    }

    void box_over_an_open_prompt_data() { add_kinds(); }

    // Catches a box that waits for the prompt under it, a prompt that loses its answer to the
    // box, or a window that takes clicks while either is open: the countdown's time-out while
    // the player is typing a password.
    void box_over_an_open_prompt()
    {
        const std::unique_ptr<Dialogs> dialogs = dialogs_of_the_row();
        QWidget level;
        level.show();
        QPushButton other(QStringLiteral("other window"));
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        int other_clicks = 0;
        connect(&other, &QPushButton::clicked, [&] { ++other_clicks; });
        QStringList order;
        QPointer<QWidget> prompt;
        when_open([&](QWidget* w) {
            prompt = w;
            QTest::keyClicks(w->findChild<QLineEdit*>(), "7095");
            when_open([&](QWidget* box) {
                QVERIFY(qobject_cast<QMessageBox*>(box) != nullptr);
                QVERIFY(prompt != nullptr && prompt->isVisible());
                QTest::mouseClick(other.windowHandle(), Qt::LeftButton, {}, other.rect().center());
                qobject_cast<QMessageBox*>(box)->buttons().first()->click();
                when_open([&](QWidget* top) {
                    QCOMPARE(top, prompt.data());
                    QTest::mouseClick(other.windowHandle(), Qt::LeftButton, {}, other.rect().center());
                    qobject_cast<QInputDialog*>(top)->accept();
                });
            });
            dialogs->message(&level, QStringLiteral("糟糕！時間到了"), [&] { order << "box closed"; });
        });
        const std::optional<QString> answer = ask(*dialogs, &level, {.text = QStringLiteral("密碼"), .title = {}, .secret = true});
        order << "prompt answered " + answer.value_or("nothing");
        QCOMPARE(order, QStringList({"box closed", "prompt answered 7095"}));
        QCOMPARE(other_clicks, 0);
        QTRY_VERIFY(prompt == nullptr);  // gone once answered
    }

    void dialog_goes_with_its_parent_data() { add_kinds(); }

    // Catches an answer handed to a window that is gone: the dialog closes with it, unanswered.
    void dialog_goes_with_its_parent()
    {
        const std::unique_ptr<Dialogs> dialogs = dialogs_of_the_row();
        auto* parent = new QWidget;
        parent->show();
        when_open([&](QWidget*) { delete parent; });
        bool answered = false;
        bool done = false;
        QTimer::singleShot(0, qApp, [&] { QTimer::singleShot(200, qApp, [&] { done = true; }); });
        dialogs->prompt(parent, {.text = QStringLiteral("秒"), .title = {}}, [&](const QString&) { answered = true; });
        QTRY_VERIFY(done);
        QVERIFY(!answered);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
