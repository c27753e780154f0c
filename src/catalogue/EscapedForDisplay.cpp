#include "EscapedForDisplay.h"

#include "platform/PathCodec.h"

#include <algorithm>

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
    // Most names are printable ASCII without a backslash: shown as they are, without a copy.
    const bool plain = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7F && c != QLatin1Char('\\');
    });
    if (plain)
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

QString EscapedForDisplay(const QString& text)
{
    return Escaped(text, false);
}

QString EscapedForConsole(const QString& text)
{
    return Escaped(text, true);
}
