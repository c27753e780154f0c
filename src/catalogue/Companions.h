#pragma once

#include <QStringList>
#include <QVector>

// Files that go together: a RAW+JPEG pair and its sidecars, by their names in one folder.
struct CompanionGroup
{
    QString Lead;       // the file listed for the group; empty when no member may lead
    QStringList Others; // the lead's companions, or every member when there is no lead
};

// True for a sidecar's extension (xmp, aae, thm, pp3, dop, on1): such a file never leads.
[[nodiscard]] bool IsSidecar(const QString& name);

// The groups of `names` (one folder's files): names that differ only in their extension,
// letter case ignored, and the sidecars named after one of them with its extension
// ("IMG_1.CR2.xmp"). The lead is a JPEG, else a HEIC/HEIF, else a RAW, else any other file
// but a sidecar; the rest follow in the listing order. Groups come in the order of their
// first name; a name alone is a group of its own.
[[nodiscard]] QVector<CompanionGroup> GroupCompanions(const QStringList& names);

// How many characters of the lead's name its companions share: the name up to its extension.
[[nodiscard]] qsizetype SharedStemLength(const QString& lead);
