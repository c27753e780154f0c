#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Paths kept as their folders and names: the paths that follow one another in one folder keep
// its text once, so a list of many files in few folders takes little more than their names.
class PathList
{
public:
    void reserve(qsizetype size) { names_.reserve(size); }
    // Adds the path `folder` (ending with the separator) followed by `name`.
    void append(const QString& folder, QString name);
    // Adds the first `count` paths of `other`, sharing their texts.
    void append(const PathList& other, qsizetype count);

    [[nodiscard]] qsizetype size() const { return names_.size(); }
    [[nodiscard]] bool isEmpty() const { return names_.isEmpty(); }
    [[nodiscard]] const QString& nameAt(qsizetype i) const { return names_.at(i); }
    [[nodiscard]] const QString& folderAt(qsizetype i) const;
    // The whole path, made when asked.
    [[nodiscard]] QString at(qsizetype i) const;
    [[nodiscard]] PathList first(qsizetype count) const;
    [[nodiscard]] QStringList toStringList() const;

private:
    QStringList names_;
    QStringList folders_;       // one per run of paths in one folder
    QVector<qsizetype> starts_; // the index of each run's first path
};
