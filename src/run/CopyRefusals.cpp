#include "CopyRefusals.h"

#include <QHash>

namespace {

// Each text's case-folded form mapped to the index of its first occurrence.
QHash<QString, int> FirstIndexByFoldedText(const QStringList& texts)
{
    QHash<QString, int> first;
    first.reserve(texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        const QString key = texts.at(i).toCaseFolded();
        if (!first.contains(key))
            first.insert(key, i);
    }
    return first;
}

} // namespace

QVector<int> RefusedByFolder(const QStringList& folderPaths, const QStringList& outputLines)
{
    const QHash<QString, int> lineOf = FirstIndexByFoldedText(outputLines);
    QVector<int> refused;
    for (const QString& path : folderPaths) {
        const auto found = lineOf.constFind(path.toCaseFolded());
        if (found != lineOf.cend())
            refused.append(found.value());
    }
    return refused;
}

QVector<int> RefusedByQueue(const QStringList& outputLines, const QStringList& sourcePaths)
{
    const QHash<QString, int> sourceOf = FirstIndexByFoldedText(sourcePaths);
    QVector<int> refused;
    for (int q = 0; q < outputLines.size(); ++q) {
        const auto found = sourceOf.constFind(outputLines.at(q).toCaseFolded());
        if (found == sourceOf.cend())
            continue;
        refused.append(found.value());
        if (found.value() != q)
            refused.append(q);
    }
    return refused;
}

QVector<int> RefusedBySameFile(const QVector<std::optional<platform::FileIdentity>>& targets,
                               const QVector<std::optional<platform::FileIdentity>>& sources,
                               const QVector<bool>& copying)
{
    QHash<platform::FileIdentity, int> sourceOf;
    for (int i = 0; i < sources.size(); ++i) {
        if (sources.at(i) && !sourceOf.contains(*sources.at(i)))
            sourceOf.insert(*sources.at(i), i);
    }
    QVector<int> refused;
    for (int q = 0; q < targets.size(); ++q) {
        if (!copying.at(q) || !targets.at(q))
            continue;
        const auto found = sourceOf.constFind(*targets.at(q));
        if (found == sourceOf.cend())
            continue;
        refused.append(found.value());
        if (found.value() != q)
            refused.append(q);
    }
    return refused;
}
