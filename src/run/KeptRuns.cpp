/*
 * Finds journals and plans by their file names alone: no index is kept, so each question reads the
 * folder again. Prune ties the rest together, taking surplus journals from List and plan ids from
 * Plans, and removes each file only if no other process holds it.
 */
#include "KeptRuns.h"

#include "platform/LockedFile.h"

#include <QDir>
#include <algorithm>

namespace keptruns {
namespace {

const QString FinishedSuffix = QStringLiteral(".journal");
const QString UnfinishedSuffix = QStringLiteral(".unfinished");
const QString PlanSuffix = QStringLiteral(".plan");

// Removes the journal or plan at `path` unless another process holds it.
void RemoveUnlessHeld(const QString& path)
{
    QString error;
    const platform::LockedFile held = platform::LockedFile::OpenExisting(path, error);
    // A file that cannot be opened for some other reason is removed too; `held` lives until the
    // return, so an opened file is removed while still held.
    if (held.isOpen() || error != platform::LockedFile::HeldElsewhere())
        QFile::remove(path);
}

} // namespace

QString DefaultFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!state.startsWith(QLatin1Char('/')))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/quentora/runs");
}

QString PlanPath(const QString& folder, const QString& id)
{
    return folder + QStringLiteral("/.") + id + PlanSuffix;
}

QString UnfinishedPath(const QString& folder, const QString& id)
{
    return folder + QLatin1Char('/') + id + UnfinishedSuffix;
}

QString FinishedPath(const QString& folder, const QString& id)
{
    return folder + QLatin1Char('/') + id + FinishedSuffix;
}

bool IsRunId(const QString& id)
{
    // The test for empty is needed because all_of is true of an empty range.
    return !id.isEmpty() && std::all_of(id.cbegin(), id.cend(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               c == u'-' || c == u'_';
    });
}

QVector<Run> List(const QString& folder)
{
    QVector<Run> runs;
    // Hidden entries are not asked for, which leaves out the plans with their leading dot.
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::System, QDir::Name);
    for (const QString& name : names) {
        for (const bool finished : {true, false}) {
            const QString& suffix = finished ? FinishedSuffix : UnfinishedSuffix;
            // chopped() takes no count above the length, hence the min: a name shorter than the
            // suffix gives an empty id and fails the test below.
            const QString id = name.chopped(std::min(name.size(), suffix.size()));
            if (name.endsWith(suffix) && IsRunId(id))
                runs.append({id, folder + QLatin1Char('/') + name, finished});
        }
    }
    // NewRunId pads the time to a fixed width, so ids compared as text fall in order of start.
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.Id > b.Id; });
    return runs;
}

bool Any(const QString& folder)
{
    return !List(folder).isEmpty();
}

QStringList Plans(const QString& folder)
{
    QStringList ids;
    const QStringList names =
        QDir(folder).entryList({QLatin1Char('*') + PlanSuffix}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        const QString id = name.mid(1).chopped(PlanSuffix.size());
        if (name.startsWith(QLatin1Char('.')) && IsRunId(id))
            ids.append(id);
    }
    return ids;
}

void Prune(const QString& folder)
{
    const QVector<Run> runs = List(folder);
    // The newest come first: of 52 runs, indexes 50 and 51 go, the two oldest.
    for (qsizetype i = Kept; i < runs.size(); ++i)
        RemoveUnlessHeld(runs.at(i).Path);
    for (const QString& id : Plans(folder))
        RemoveUnlessHeld(PlanPath(folder, id));
}

} // namespace keptruns
