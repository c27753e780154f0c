#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Paths kept as their folders and names: the paths that follow one another in one folder keep
// its text once, and the names lie end to end in one text, so a list of many files in few
// folders takes little more than the characters of their names.
class PathList
{
public:
    // Room for `size` paths whose names take `nameChars` in all.
    void reserve(qsizetype size, qsizetype nameChars = 0)
    {
        ends_.reserve(size);
        names_.reserve(nameChars);
    }
    // Adds the path `folder` (ending with the separator) followed by `name`.
    void append(const QString& folder, QStringView name);
    // Adds the first `count` paths of `other`.
    void append(const PathList& other, qsizetype count);
    // Gives back the room kept for paths not added.
    void squeeze();

    [[nodiscard]] qsizetype size() const { return ends_.size(); }
    [[nodiscard]] bool isEmpty() const { return ends_.isEmpty(); }
    // Valid while the list lives unchanged.
    [[nodiscard]] QStringView nameAt(qsizetype i) const;
    [[nodiscard]] const QString& folderAt(qsizetype i) const;
    // The whole path, made when asked.
    [[nodiscard]] QString at(qsizetype i) const;
    [[nodiscard]] PathList first(qsizetype count) const;
    [[nodiscard]] QStringList toStringList() const;
    // True when both are copies of one list, unchanged since: equal without a look at a path.
    [[nodiscard]] bool isSharedWith(const PathList& other) const;

private:
    QString names_;             // every name, one after another
    QVector<quint32> ends_;     // where each name ends in names_
    QStringList folders_;       // one per run of paths in one folder
    QVector<qsizetype> starts_; // the index of each run's first path
};
