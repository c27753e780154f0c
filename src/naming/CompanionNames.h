#pragma once

#include "catalogue/ListRow.h"
#include "catalogue/PathList.h"

#include <QStringList>

// The new path of each of `lead`'s companions, in their order, when the lead's new path is
// `leadLine` (or their new names, given the lead's new name): the lead's new stem, then what
// follows the shared stem in the companion's own name, letter case kept ("IMG_1.CR2.xmp" beside
// "IMG_1.JPG" -> "new.CR2.xmp").
[[nodiscard]] QStringList CompanionLines(const ListRow& lead, QStringView leadLine);

// Every member of `lead`'s group, the lead first: where each is, and where each goes, when
// the lead goes to `leadLine`.
[[nodiscard]] QStringList MemberPaths(const ListRow& lead);
[[nodiscard]] QStringList MemberLines(const ListRow& lead, const QString& leadLine);

// The output list with every member of each group: the lead's line, then its companions'. With
// no companions at all, that is `leadLines` itself, shared.
[[nodiscard]] PathList EveryMemberLine(const QVector<ListRow>& leads, const PathList& leadLines);
