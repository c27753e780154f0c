/*
 * Keeps each path as a folder text shared by its run of paths and a name inside one long text. A
 * lookup cuts the name out between two neighbouring ends and finds the folder through the run
 * holding the index. append(folder, name) keeps the four members in step.
 */
#include "PathList.h"

#include <QStringBuilder>
#include <algorithm>

void PathList::append(const QString& folder, QStringView name)
{
    // The rows of one folder share its text: most checks end at the pointer.
    if (folders_.isEmpty() ||
        (folders_.last().constData() != folder.constData() && folders_.last() != folder)) {
        folders_.append(folder);
        // ends_ grows last, so size() is still the index of the path being added.
        starts_.append(size());
    }
    names_.append(name);
    ends_.append(quint32(names_.size()));
}

void PathList::append(const PathList& other, qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i)
        append(other.folderAt(i), other.nameAt(i));
}

void PathList::squeeze()
{
    names_.squeeze();
    ends_.squeeze();
}

QStringView PathList::nameAt(qsizetype i) const
{
    const quint32 start = i == 0 ? 0 : ends_.at(i - 1);
    return QStringView(names_).sliced(start, ends_.at(i) - start);
}

const QString& PathList::folderAt(qsizetype i) const
{
    if (starts_.size() == 1)
        return folders_.first();
    // With starts_ 0 and 3, i = 2 gives run 0 and i = 3 gives run 1; starts_ begins with 0, so for
    // a valid i there is a run to step back to.
    const auto run = std::upper_bound(starts_.cbegin(), starts_.cend(), i) - 1;
    return folders_.at(run - starts_.cbegin());
}

QString PathList::at(qsizetype i) const
{
    return QStringView(folderAt(i)) % nameAt(i);
}

PathList PathList::first(qsizetype count) const
{
    if (count >= size())
        return *this;
    PathList part;
    part.reserve(count);
    part.append(*this, count);
    return part;
}

bool PathList::isSharedWith(const PathList& other) const
{
    return names_.isSharedWith(other.names_) && ends_.isSharedWith(other.ends_) &&
           folders_.isSharedWith(other.folders_) && starts_.isSharedWith(other.starts_);
}

QStringList PathList::toStringList() const
{
    QStringList paths;
    paths.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        paths.append(at(i));
    return paths;
}
