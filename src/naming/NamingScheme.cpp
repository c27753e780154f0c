/*
 * Turns a scheme and one file's facts into a name stem, and converts the option texts that go with
 * it. NameStem sets the parts in a fixed order, and ExampleStem takes the same path with fixed
 * facts, so examples follow the rules of real names. ParseClockOffset and ClockOffsetText carry
 * the clock offset from text to seconds and back.
 */
#include "NamingScheme.h"

#include "platform/PathCodec.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringBuilder>

QString NameStem(const NamingScheme& scheme, const NameFacts& facts, qint32 n)
{
    // Joined at once: a name is made for every file of a list.
    QString stem = PrefixPart(scheme.Prefix, scheme.Sep.Text, scheme.Sep.Flag) %
                   DatePart(facts.Date, scheme.Sep.Text, scheme.AddDate, scheme.Sep.Flag) %
                   DatePart(facts.Time, scheme.Sep.Text, scheme.AddTime, scheme.Sep.Flag) %
                   CounterPart(scheme.Start, scheme.Increment, scheme.Digits, n);
    if (scheme.AddCamera)
        stem += JoinedPart(CameraName(facts.Camera), scheme.Sep);
    if (scheme.KeepName)
        stem += JoinedPart(facts.OldName, scheme.Sep);
    return stem;
}

QString ExampleStem(const NamingScheme& scheme, qint32 n)
{
    static const NameFacts Example{QStringLiteral("20090628"), QStringLiteral("101500"),
                                   QStringLiteral("Camera"), QStringLiteral("IMG_0001")};
    return NameStem(scheme, Example, n);
}

bool NameFits(const QString& name)
{
    // The limit counts encoded bytes, not characters, so a name with accented letters can reach it
    // sooner than its length suggests.
    return platform::EncodedSize(name) <= MaxNamePartLength;
}

std::optional<qint64> ParseClockOffset(const QString& text)
{
    const QString trimmed = TrimText(text);
    if (trimmed.isEmpty())
        return 0;
    static const QRegularExpression Form(QStringLiteral("^([+-]?)([0-9]{1,6}):([0-5][0-9])$"));
    const QRegularExpressionMatch m = Form.match(trimmed);
    if (!m.hasMatch())
        return std::nullopt;
    // Six digits of hours at most: a century is the furthest a camera's clock goes wrong.
    const qint64 hours = m.captured(2).toLongLong();
    const qint64 seconds = hours * 3600 + m.captured(3).toLongLong() * 60;
    // The sign covers hours and minutes alike: "-1:30" is 3600 + 1800 seconds, negated to -5400.
    return m.captured(1) == u"-" ? -seconds : seconds;
}

QString ClockOffsetText(qint64 seconds)
{
    if (seconds == 0)
        return {};
    // Split without the sign, so that -5400 becomes 90 minutes and then "-1:30"; seconds short of
    // a whole minute are dropped.
    const qint64 minutes = (seconds < 0 ? -seconds : seconds) / 60;
    return (seconds < 0 ? u'-' : u'+') + QString::number(minutes / 60) + u':' +
           QStringLiteral("%1").arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString NormaliseOutputFolder(const QString& text)
{
    const QString trimmed = TrimText(text);
    // An empty text stays empty, as a separator added to it would name the root folder.
    if (trimmed.isEmpty() || trimmed.endsWith(QDir::separator()))
        return trimmed;
    return trimmed + QDir::separator();
}
