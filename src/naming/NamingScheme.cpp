#include "NamingScheme.h"

#include <QDir>

QString NameStem(const NamingScheme& scheme, const QString& date, qint32 n)
{
    return PrefixPart(scheme.Prefix, scheme.Sep.Text, scheme.Sep.Flag) +
           DatePart(date, scheme.Sep.Text, scheme.AddDate, scheme.Sep.Flag) +
           CounterPart(scheme.Start, scheme.Increment, scheme.Digits, n);
}

QString NormaliseOutputFolder(const QString& text)
{
    const QString trimmed = TrimText(text);
    if (trimmed.isEmpty() || trimmed.endsWith(QDir::separator()))
        return trimmed;
    return trimmed + QDir::separator();
}
