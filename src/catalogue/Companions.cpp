/*
 * Sorts one folder's file names into groups that belong together and picks a leading file for
 * each. GroupCompanions folds all names into a set, gives each name a key made from its stem and
 * gathers names by key in the order first met. It then sorts each group and chooses the lead by
 * LeadRank.
 */
#include "Companions.h"

#include "PathHelpers.h"
#include "formats/FileKind.h"
#include "platform/DirSearch.h"

#include <QHash>
#include <QSet>

namespace {

// Each code unit folded on its own, so that a folded name keeps its length.
QString Folded(const QString& name)
{
    QString folded(name.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < name.size(); ++i)
        folded[i] = name[i].toCaseFolded();
    return folded;
}

QString StemOf(const QString& name)
{
    return name.left(SharedStemLength(name));
}

// The lead's order: lower leads first; -1 never leads.
int LeadRank(const QString& name)
{
    if (IsSidecar(name))
        return -1;
    switch (formats::KindOfFile(name)) {
    case formats::Kind::Jpeg:
        return 0;
    case formats::Kind::Heif:
        return 1;
    case formats::Kind::TiffRaw:
    case formats::Kind::Raf:
    case formats::Kind::Cr3:
        return 2;
    default:
        return 3;
    }
}

} // namespace

bool IsSidecar(const QString& name)
{
    // A file called just "xmp", with no dot, is no sidecar.
    if (!name.contains(QLatin1Char('.')))
        return false;
    static const QSet<QString> sidecars{"xmp", "aae", "thm", "pp3", "dop", "on1"};
    return sidecars.contains(ExtOfName(name).toString().toLower());
}

qsizetype SharedStemLength(const QString& lead)
{
    // A dot in first place starts no extension: ".xmp" shares all 4 characters, "IMG_1.CR2" the
    // first 5.
    const qsizetype dot = lead.lastIndexOf(QLatin1Char('.'));
    return dot <= 0 ? lead.size() : dot;
}

QVector<CompanionGroup> GroupCompanions(const QStringList& names)
{
    QSet<QString> folded;
    for (const QString& name : names)
        folded.insert(Folded(name));
    QHash<QString, int> groupOfStem;
    QVector<QStringList> members;
    for (const QString& name : names) {
        // For "IMG_1.CR2.xmp" the key is first "img_1.cr2". If that file is listed, taking the
        // stem twice gives "img_1", the key of IMG_1.CR2 itself; otherwise the longer key stands.
        QString key = Folded(StemOf(name));
        // A sidecar named after a member, extension and all, goes with that member.
        if (IsSidecar(name) && folded.contains(key))
            key = Folded(StemOf(StemOf(name)));
        const auto found = groupOfStem.constFind(key);
        if (found == groupOfStem.cend()) {
            groupOfStem.insert(key, int(members.size()));
            members.append({name});
        } else {
            members[*found].append(name);
        }
    }
    QVector<CompanionGroup> groups;
    groups.reserve(members.size());
    for (QStringList& group : members) {
        platform::SortNames(group);
        int lead = -1;
        for (int i = 0; i < group.size(); ++i) {
            const int rank = LeadRank(group.at(i));
            // Strictly lower, so among equal ranks the first in sorted order leads. A group of
            // sidecars alone keeps -1 and gets an empty Lead.
            if (rank >= 0 && (lead < 0 || rank < LeadRank(group.at(lead))))
                lead = i;
        }
        CompanionGroup made;
        if (lead >= 0)
            made.Lead = group.takeAt(lead);
        made.Others = std::move(group);
        groups.append(std::move(made));
    }
    return groups;
}
