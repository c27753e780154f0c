/*
 * Makes the pieces of a new file name from text and numbers, keeping no state and touching no
 * files. The prefix and date parts carry their separator behind them, the counter carries none,
 * and JoinedPart puts one in front, so the pieces can be set side by side in that order without
 * doubled or missing separators between them.
 */
#include "NameComposer.h"

#include <algorithm>

QString TrimText(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 32)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 32)
        --last;
    return text.mid(first, last - first);
}

Separator SchemeSeparator(bool dash, bool underscore)
{
    if (dash)
        return {QStringLiteral("-"), true};
    if (underscore)
        return {QStringLiteral("_"), true};
    return {};
}

QString PrefixProblem(const QString& prefix)
{
    if (!prefix.contains(u'/') && !prefix.contains(QChar(0)))
        return {};
    return QStringLiteral("The prefix cannot contain \"/\".");
}

QString CameraName(const QString& model)
{
    QString name = TrimText(model);
    for (QChar& c : name) {
        if (c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c))
            c = u'_';
    }
    return name;
}

QString OldNameOf(const QString& name)
{
    // "a.tar.gz" gives "a.tar"; ".profile" gives the empty text, for which JoinedPart then adds
    // nothing.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

QString JoinedPart(const QString& text, const Separator& separator)
{
    if (text.isEmpty())
        return {};
    return (separator.Flag ? separator.Text : QStringLiteral("_")) + text;
}

QString PrefixPart(const QString& prefix, const QString& separator, bool flag)
{
    const QString trimmed = TrimText(prefix);
    if (!flag)
        return trimmed;
    // A prefix of blanks only is not empty before trimming: it yields the separator alone.
    return prefix.isEmpty() ? QString() : trimmed + separator;
}

QString DatePart(const QString& date, const QString& separator, bool addDate, bool flag)
{
    const QString trimmed = TrimText(date);
    if (!addDate || trimmed.isEmpty())
        return {};
    return flag ? trimmed + separator : trimmed;
}

QString CounterPart(qint32 start, qint32 increment, qint32 digits, qint32 n)
{
    // Unsigned arithmetic wraps, where signed overflow would be undefined. Start 10, increment -2
    // and n 3 still give 10 - 4 = 6.
    const quint32 value = quint32(start) + quint32(increment) * (quint32(n) - 1u);
    const QString text = QString::number(qint32(value));
    // No name part can be longer than a file name; a typed huge count would only freeze.
    const qint32 width = std::min(digits, MaxNamePartLength);
    // The number is never cut: 1234 at two digits stays 1234, and a zero or negative width pads
    // nothing.
    if (width <= text.size())
        return text;
    // The zeros go before the whole number, a minus sign included.
    QString padded(width, u'0');
    // Copied over the tail of the zeros: -5 at width 4 becomes "00-5".
    std::copy(text.cbegin(), text.cend(), padded.end() - text.size());
    return padded;
}
