#include "app/application_setup.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>
#include <QtTest>

// What every program that runs the windows does first, on a real window.
class ApplicationSetupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Catches a window icon set before the first frame, which would delay it, or one with a size
    // missing or its file not found, which leaves the icon silently empty.
    void window_icon_follows_the_first_frame_in_every_size()
    {
        set_up_application(*qApp);
        QWidget window;
        QCOMPARE(QApplication::windowIcon().isNull(), true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!QApplication::windowIcon().isNull());

        const QIcon icon = QApplication::windowIcon();
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}}));
        for (const QSize& size : icon.availableSizes()) {
            const QImage image = icon.pixmap(size, 1.0).toImage();
            QCOMPARE(image.size(), size);
            QVERIFY2(image.pixelColor(size.width() / 2, size.height() / 2).alpha() > 0,
                     "the icon's middle is drawn");
        }
        QCOMPARE(window.windowIcon().cacheKey(), icon.cacheKey());
    }
};

QTEST_MAIN(ApplicationSetupTest)
#include "application_setup_test.moc"
