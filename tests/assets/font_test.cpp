#include "core/program_texts.h"
#include "ui/game_font.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>
#include <QtTest>

namespace {

const QString sample = QStringLiteral("請輸入測試選項密碼");

// The glyphs text is set in with font, through its whole fallback chain; index 0 is the
// empty box a font chain shows for a character none of its fonts has.
QList<quint32> glyphs_of(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<quint32> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns())
        glyphs += run.glyphIndexes();
    return glyphs;
}

}  // namespace

// Runs under a font configuration that knows only Latin fonts (see CMakeLists.txt).
class FontTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void bundled_font_covers_text_data();
    void bundled_font_covers_text();
    void ming_font_is_the_bundled_one_data();
    void ming_font_is_the_bundled_one();
    void default_fonts_show_chinese_data();
    void default_fonts_show_chinese();
    void latin_text_keeps_the_system_font();

private:
    QRawFont bundled_;
};

void FontTest::initTestCase()
{
    // Catches a test environment that has a Chinese font after all, under which the checks
    // below would pass without the bundled font.
    QVERIFY2(!QFontDatabase::hasFamily(ming_family), "the system has 新細明體");
    QVERIFY2(glyphs_of(sample, QApplication::font()).contains(0),
             "the system has a Chinese font; the checks need a configuration without one");

    QFile file(QString::fromLatin1(bundled_font_resource));
    QVERIFY(file.open(QIODevice::ReadOnly));
    bundled_.loadFromData(file.readAll(), 12, QFont::PreferDefaultHinting);
    QVERIFY(bundled_.isValid());
    QCOMPARE(bundled_.familyName(), QString::fromLatin1(bundled_font_family));

    install_game_fonts();
}

void FontTest::bundled_font_covers_text_data()
{
    QTest::addColumn<QString>("text");
    for (std::string_view text : program_texts()) {
        const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        QTest::newRow(qtext.toUtf8().constData()) << qtext;
    }
    // The page around the browser build shows its own texts in the same font.
    const QDir web(QStringLiteral(PAGE_SOURCE_DIR));
    const QStringList page_files = web.entryList({QStringLiteral("*.html.in"), QStringLiteral("*.js")});
    QVERIFY2(!page_files.isEmpty(), qPrintable(web.path() + QStringLiteral(": no page files")));
    for (const QString& name : page_files) {
        QFile file(web.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        text.removeIf([](QChar c) { return c.unicode() < 0x80 && !c.isPrint(); });
        QTest::newRow(qPrintable(QStringLiteral("page: ") + name)) << text;
    }
    // What the player types into a prompt, and the password field's mask for it, which the
    // style draws from the field's font: in the browser no other font has it.
    QString typed;
    for (char16_t c = 0x20; c < 0x7f; ++c)
        typed += QChar(c);
    QTest::newRow("typed: printable ASCII") << typed;
    QLineEdit password;
    password.setEchoMode(QLineEdit::Password);
    QTest::newRow("password mask")
        << QString(QChar(password.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &password)));
}

// Catches a text added to the program or its page without regenerating the font subset.
void FontTest::bundled_font_covers_text()
{
    QFETCH(QString, text);
    for (char32_t c : text.toUcs4())
        QVERIFY2(bundled_.supportsCharacter(c),
                 qPrintable(QStringLiteral("missing U+%1").arg(quint32(c), 4, 16, QLatin1Char('0'))));
}

void FontTest::ming_font_is_the_bundled_one_data()
{
    QTest::addColumn<qreal>("size");
    QTest::newRow("start button") << 36.0;
    QTest::newRow("time and message") << 15.75;
}

// Catches "新細明體" falling to the system's Latin default, which has no Chinese glyphs, and
// a size or style that differs from what the windows ask for.
void FontTest::ming_font_is_the_bundled_one()
{
    QFETCH(qreal, size);
    const QFont font = ming_font(size);
    const QFontInfo info(font);
    QCOMPARE(info.family(), QString::fromLatin1(bundled_font_family));
    QCOMPARE(info.pointSizeF(), size);
    QCOMPARE(info.weight(), int(QFont::Normal));
    QVERIFY(!info.italic() && !info.underline() && !info.strikeOut());
    QVERIFY(!glyphs_of(sample, font).contains(0));
}

void FontTest::default_fonts_show_chinese_data()
{
    QTest::addColumn<QFont>("font");
    QPushButton button;
    QTest::newRow("application default") << QApplication::font();
    QTest::newRow("push button") << QApplication::font(&button);
    QTest::newRow("message box") << QApplication::font("QMessageBox");
}

// Catches message boxes, prompts and buttons showing empty boxes for Chinese text on a system
// without a Chinese font: the default font must fall back to the bundled one.
void FontTest::default_fonts_show_chinese()
{
    QFETCH(QFont, font);
    for (std::string_view text : program_texts()) {
        const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        QVERIFY2(!glyphs_of(qtext, font).contains(0), qPrintable(qtext));
    }
}

// Catches a fallback chain that drops the system's own default family (an alias such as
// "Sans Serif" that a family list skips), which would set every Latin caption in the Ming font.
void FontTest::latin_text_keeps_the_system_font()
{
    QCOMPARE_NE(QFontInfo(QApplication::font()).family(), QString::fromLatin1(bundled_font_family));
}

QTEST_MAIN(FontTest)
#include "font_test.moc"
