// The committed PNG icons are what tools/make_icons.sh renders from the SVG today: a changed SVG
// without its PNGs fails. Another release's librsvg antialiases a little differently, so the
// renderings are compared pixel by pixel with a small tolerance, not byte by byte.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

namespace {

// Per channel, premultiplied alpha included. Debian 12's and 13's librsvg differ by 1 level
// at edges; a drawing moved by a pixel or a colour changed differs by far more.
constexpr int tolerance = 4;

QStringList png_files(const QString& root)
{
    QStringList files;
    QDirIterator it(root, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(root).relativeFilePath(it.next()));
    files.sort();
    return files;
}

}  // namespace

class IconsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir fresh_;
    const QString committed_ = QStringLiteral(SOURCE_DIR "/desktop/icons");

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(fresh_.isValid());
        QProcess make;
        make.setProcessChannelMode(QProcess::ForwardedChannels);
        make.start(QStringLiteral(SOURCE_DIR "/tools/make_icons.sh"), {fresh_.path()});
        QVERIFY(make.waitForFinished(60000));
        QCOMPARE(make.exitStatus(), QProcess::NormalExit);
        QCOMPARE(make.exitCode(), 0);
    }

    // Catches a size added to or dropped from the script without its committed file.
    void same_files()
    {
        QCOMPARE(png_files(committed_), png_files(fresh_.path()));
        QCOMPARE(png_files(committed_).size(), 9);
    }

    void same_pixels_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& file : png_files(committed_))
            QTest::newRow(qPrintable(file.section(QLatin1Char('/'), 1, 1))) << file;
    }

    // Catches an SVG changed without its PNGs rendered again, or a PNG edited by hand.
    void same_pixels()
    {
        QFETCH(QString, file);
        const QImage committed =
            QImage(committed_ + QLatin1Char('/') + file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage fresh =
            QImage(fresh_.filePath(file)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(!committed.isNull() && !fresh.isNull());
        QCOMPARE(committed.size(), fresh.size());
        int worst = 0;
        QPoint where;
        for (int y = 0; y < fresh.height(); ++y) {
            for (int x = 0; x < fresh.width(); ++x) {
                const QRgb p = committed.pixel(x, y);
                const QRgb q = fresh.pixel(x, y);
                const int gap = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
                if (gap > worst) {
                    worst = gap;
                    where = QPoint(x, y);
                }
            }
        }
        QVERIFY2(
            worst <= tolerance,
            qPrintable(
                QStringLiteral("pixel %1,%2 differs by %3 levels").arg(where.x()).arg(where.y()).arg(worst)));
    }

    // Catches a Windows icon left behind when the PNGs change, or one missing a size that
    // Windows asks for (16 to 256 pixels).
    void windows_icon_holds_the_committed_pngs()
    {
        QFile file(QStringLiteral(SOURCE_DIR "/windows/spot-the-difference.ico"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ico = file.readAll();
        QVERIFY(ico.size() >= 6);
        QCOMPARE(qFromLittleEndian<quint16>(ico.constData() + 2), quint16(1));
        const int count = qFromLittleEndian<quint16>(ico.constData() + 4);
        QList<int> sizes;
        for (int i = 0; i < count; ++i) {
            const char* entry = ico.constData() + 6 + 16 * i;
            const int size = static_cast<quint8>(entry[0]) == 0 ? 256 : static_cast<quint8>(entry[0]);
            const quint32 length = qFromLittleEndian<quint32>(entry + 8);
            const quint32 offset = qFromLittleEndian<quint32>(entry + 12);
            QVERIFY(qint64(offset) + length <= ico.size());
            QFile png(committed_
                      + QStringLiteral("/hicolor/%1x%1/apps/org.zhaobutong.SpotTheDifference.png").arg(size));
            QVERIFY2(png.open(QIODevice::ReadOnly), qPrintable(png.fileName()));
            QVERIFY2(ico.mid(offset, length) == png.readAll(), qPrintable(QStringLiteral("%1 px").arg(size)));
            sizes.append(size);
        }
        QCOMPARE(sizes, (QList<int>{16, 24, 32, 48, 64, 128, 256}));
    }
};

QTEST_GUILESS_MAIN(IconsTest)
#include "icons_test.moc"
