#include "CompanionNames.h"

#include "catalogue/Companions.h"

#include <QStringBuilder>
#include <algorithm>

QStringList CompanionLines(const ListRow& lead, QStringView leadLine)
{
    QStringList lines;
    if (lead.Companions.isEmpty())
        return lines;
    const qsizetype stem = SharedStemLength(lead.Name);
    // The line ends with what follows the lead's stem, whatever its letter case became.
    const QStringView newStem = leadLine.left(leadLine.size() - (lead.Name.size() - stem));
    lines.reserve(lead.Companions.size());
    for (const QString& name : lead.Companions)
        lines.append(newStem % QStringView(name).mid(stem));
    return lines;
}

QStringList MemberPaths(const ListRow& lead)
{
    // In one piece: a run's plan keeps the paths, and they need no room to grow.
    QStringList paths{QStringView(lead.Directory) % lead.Name};
    for (const QString& name : lead.Companions)
        paths.append(lead.Directory + name);
    return paths;
}

QStringList MemberLines(const ListRow& lead, const QString& leadLine)
{
    QStringList lines{leadLine};
    // Most rows have no companions: their list is not made again to join an empty one.
    if (!lead.Companions.isEmpty())
        lines += CompanionLines(lead, leadLine);
    return lines;
}

PathList EveryMemberLine(const QVector<ListRow>& leads, const PathList& leadLines)
{
    const auto alone = [](const ListRow& lead) { return lead.Companions.isEmpty(); };
    if (std::all_of(leads.cbegin(), leads.cbegin() + leadLines.size(), alone))
        return leadLines;
    PathList lines;
    for (qsizetype i = 0; i < leadLines.size(); ++i) {
        const QString& folder = leadLines.folderAt(i);
        lines.append(folder, leadLines.nameAt(i));
        for (const QString& name : CompanionLines(leads.at(i), leadLines.nameAt(i)))
            lines.append(folder, name);
    }
    return lines;
}
