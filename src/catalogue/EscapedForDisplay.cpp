/*
 * Turns text into a single line, with unprintable characters written as escapes. Both public
 * functions go through Escaped and differ only in whether a backslash is doubled. Text that passes
 * ShownAsIs is returned at once; other text is walked unit by unit, trying the fixed cases first,
 * then escaped bytes, then the Unicode category.
 */
#include "EscapedForDisplay.h"

#include "platform/PathCodec.h"

namespace {

bool Unprintable(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QString Escaped(const QString& text, bool doubleBackslash)
{
    // Shown as it is, without a copy.
    if (ShownAsIs(text))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case '\\':
            out += doubleBackslash ? QLatin1String("\\\\") : QLatin1String("\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (const int byte = platform::EscapedByteAt(text, i))
                out += QLatin1String("\\x") +
                       QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
            else if (Unprintable(c))
                out += QLatin1String("\\u") +
                       QString::number(c.unicode(), 16).rightJustified(4, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out;
}

} // namespace

bool ShownAsIs(QStringView text)
{
    // Looked at whole, with no early end, so that the compiler can look at many units at once.
    unsigned special = 0;
    for (const QChar c : text) {
        const unsigned u = c.unicode();
        // Every unit beyond ASCII counts too, so a name with "é" takes the full walk.
        special |= unsigned(u < 0x20) | unsigned(u >= 0x7F) | unsigned(u == '\\');
    }
    return special == 0;
}

QString EscapedForDisplay(const QString& text)
{
    return Escaped(text, false);
}

QString EscapedForConsole(const QString& text)
{
    return Escaped(text, true);
}
