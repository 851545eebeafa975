#include "core/window_texts.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

// The real modal dialogs, closed by a timer that finds the active modal widget: the way a
// player meets them, with timers still ticking behind them.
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

private Q_SLOTS:
    // Catches a message box with the wrong title, an icon, extra buttons, or one that stops timers.
    void message_box_is_plain_and_timers_keep_ticking()
    {
        ModalDialogs dialogs;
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
        dialogs.message(&parent, QStringLiteral("糟糕！時間到了"));
        QCOMPARE(title, QString::fromUtf8(window_text::title));
        QCOMPARE(text, QStringLiteral("糟糕！時間到了"));
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(buttons, 1);
        QVERIFY(ticks >= 3);
    }

    // Catches a password shown in the clear, or a Cancel that returns the typed text.
    void prompt_masks_secrets_and_cancel_gives_empty_data()
    {
        QTest::addColumn<bool>("secret");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("expected");
        QTest::newRow("password, OK") << true << true << "7095";
        QTest::newRow("time, OK") << false << true << "7095";
        QTest::newRow("time, Cancel") << false << false << "";
    }

    void prompt_masks_secrets_and_cancel_gives_empty()
    {
        QFETCH(bool, secret);
        QFETCH(bool, accept);
        QFETCH(QString, expected);
        ModalDialogs dialogs;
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
        const QString answer = dialogs.prompt(nullptr,
                                              {.text = QStringLiteral("prompt"),
                                               .title = secret ? QStringLiteral("Enter Password") : QString(),
                                               .secret = secret});
        QCOMPARE(answer, expected);
        QCOMPARE(mode, secret ? QLineEdit::Password : QLineEdit::Normal);
        QCOMPARE(title, secret ? QStringLiteral("Enter Password") : QString::fromUtf8(window_text::title));
    }

    // Catches a minimum width set on the dialog but overridden by its layout when it is
    // shown: too narrow a dialog has its title cut short by the window manager.
    void dialogs_open_wide_enough_for_their_titles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("message box") << "message";
        QTest::newRow("password prompt") << "password";
        QTest::newRow("time prompt") << "time";
    }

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
            dialogs.message(&parent, QStringLiteral("好"));
        else
            dialogs.prompt(&parent,
                           {.text = QStringLiteral("秒"),
                            .title = kind == "password" ? QStringLiteral("Enter Password") : QString(),
                            .secret = kind == "password"});
        QVERIFY2(width >= 300, qPrintable(QString::number(width)));
        QVERIFY(width > title_width);
    }
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
