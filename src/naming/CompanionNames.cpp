#include "CompanionNames.h"

#include "catalogue/Companions.h"

QStringList CompanionLines(const ListRow& lead, const QString& leadLine)
{
    QStringList lines;
    if (lead.Companions.isEmpty())
        return lines;
    const qsizetype stem = SharedStemLength(lead.Name);
    // The line ends with what follows the lead's stem, whatever its letter case became.
    const QString newStem = leadLine.left(leadLine.size() - (lead.Name.size() - stem));
    lines.reserve(lead.Companions.size());
    for (const QString& name : lead.Companions)
        lines.append(newStem + name.mid(stem));
    return lines;
}

QStringList EveryMemberLine(const QVector<ListRow>& leads, const QStringList& leadLines)
{
    QStringList lines;
    for (qsizetype i = 0; i < leadLines.size(); ++i) {
        lines.append(leadLines.at(i));
        lines += CompanionLines(leads.at(i), leadLines.at(i));
    }
    return lines;
}
