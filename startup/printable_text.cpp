/*
 * Copies text character by character, rewriting control characters in hexadecimal.
 */
#include "startup/printable_text.h"

#include <QChar>

QString printable_text(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar character : text) {
        // A line feed (10) becomes \x0a, padded to two digits.
        if (character.category() == QChar::Other_Control)
            result +=
                QStringLiteral("\\x") + QString::number(character.unicode(), 16).rightJustified(2, u'0');
        else
            result += character;
    }
    return result;
}
