/*
 * Finds the queue rows whose copies must be refused. Each check first gathers one list into a hash
 * and then looks keys up in it, so the work grows with the sum of the lists and not their product.
 * Three checks compare whole paths through PathKey, while RefusedBySameFile compares file
 * identities. Apart from the folder paths, the lists are indexed by queue row, so entry i of each
 * belongs to the same row. The results are row indices.
 */
#include "CopyRefusals.h"

#include "catalogue/PathHelpers.h"

#include <QHash>

namespace {

// Each key mapped to the index of its first occurrence; items without a key are left out.
template <class Key, class KeyOf> QHash<Key, int> FirstIndexOf(qsizetype count, KeyOf keyOf)
{
    QHash<Key, int> first;
    first.reserve(count);
    for (int i = 0; i < count; ++i) {
        const std::optional<Key> key = keyOf(i);
        // The test is needed because insert() would replace the earlier index: with keys a, b, a
        // the entry for a stays 0.
        if (key && !first.contains(*key))
            first.insert(*key, i);
    }
    return first;
}

// For each row whose target has a key that a source has: that source's row, then the row
// itself when it is another, so that no queued file is ever replaced.
template <class Key, class TargetOf>
QVector<int> RefusedBySource(const QHash<Key, int>& sourceOf, qsizetype count, TargetOf targetOf)
{
    QVector<int> refused;
    for (int q = 0; q < count; ++q) {
        const std::optional<Key> target = targetOf(q);
        // A row without a key gets the end iterator and is passed over like one that matches no
        // source.
        const auto found = target ? sourceOf.constFind(*target) : sourceOf.cend();
        if (found == sourceOf.cend())
            continue;
        refused.append(found.value());
        // If row 3 targets the source of row 1, the result gains 1 and then 3; a row that targets
        // its own source is added once.
        if (found.value() != q)
            refused.append(q);
    }
    return refused;
}

QHash<QString, int> FirstIndexByPathKey(const QStringList& paths)
{
    return FirstIndexOf<QString>(
        paths.size(), [&](int i) { return std::optional<QString>(PathKey(paths.at(i))); });
}

} // namespace

QVector<int> RefusedByFolder(const QStringList& folderPaths, const QStringList& outputLines)
{
    const QHash<QString, int> lineOf = FirstIndexByPathKey(outputLines);
    QVector<int> refused;
    for (const QString& path : folderPaths) {
        const auto found = lineOf.constFind(PathKey(path));
        // A path that no output line names adds nothing, and two paths with the same key add the
        // same row twice.
        if (found != lineOf.cend())
            refused.append(found.value());
    }
    return refused;
}

QVector<int> RefusedByQueue(const QStringList& outputLines, const QStringList& sourcePaths)
{
    return RefusedBySource(FirstIndexByPathKey(sourcePaths), outputLines.size(), [&](int q) {
        return std::optional<QString>(PathKey(outputLines.at(q)));
    });
}

QVector<int> RefusedBySameFile(const QVector<std::optional<platform::FileIdentity>>& targets,
                               const QVector<std::optional<platform::FileIdentity>>& sources,
                               const QVector<bool>& copying)
{
    using platform::FileIdentity;
    const QHash<FileIdentity, int> sourceOf =
        FirstIndexOf<FileIdentity>(sources.size(), [&](int i) { return sources.at(i); });
    // `copying` filters the targets alone: the source of a row no longer copying is still a queued
    // file that must not be replaced.
    return RefusedBySource(sourceOf, targets.size(),
                           [&](int q) { return copying.at(q) ? targets.at(q) : std::nullopt; });
}

QVector<int> RefusedBySharedOutput(const QStringList& outputLines, const QVector<bool>& copying)
{
    // All lines are counted before a row is judged, those of rows no longer copying included. With
    // lines x, y, x and only row 2 still copying, x counts 2 and row 2 is refused.
    QHash<QString, int> linesNaming;
    linesNaming.reserve(outputLines.size());
    for (const QString& line : outputLines)
        ++linesNaming[PathKey(line)];
    QVector<int> refused;
    for (int q = 0; q < outputLines.size(); ++q) {
        if (copying.at(q) && linesNaming.value(PathKey(outputLines.at(q))) > 1)
            refused.append(q);
    }
    return refused;
}
