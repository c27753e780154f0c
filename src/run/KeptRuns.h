#pragma once

#include <QString>
#include <QVector>

// The journals of the runs that can still be undone: one file each in one folder, named after
// the run's id, which orders the runs by their start. A run's journal is "<id>.unfinished"
// while the run goes on, and stays so when the run is killed; it becomes "<id>.journal" when
// the run comes to its end. A plan being written is ".<id>.plan" until it is complete.
namespace keptruns {

// How many runs are kept; the oldest beyond them are removed when a run is kept.
constexpr int Kept = 50;

struct Run
{
    QString Id;
    QString Path;
    bool Finished = false; // the run came to its end
};

// $XDG_STATE_HOME/quentora/runs, by default ~/.local/state/quentora/runs.
[[nodiscard]] QString DefaultFolder();

[[nodiscard]] QString PlanPath(const QString& folder, const QString& id);
[[nodiscard]] QString UnfinishedPath(const QString& folder, const QString& id);
[[nodiscard]] QString FinishedPath(const QString& folder, const QString& id);
// True when `id` can name a run: letters, digits, '-' and '_' only.
[[nodiscard]] bool IsRunId(const QString& id);

// The kept runs, the newest first.
[[nodiscard]] QVector<Run> List(const QString& folder);
// True when a run is kept.
[[nodiscard]] bool Any(const QString& folder);
// The ids of plans whose writing never ended.
[[nodiscard]] QStringList Plans(const QString& folder);

// Removes the oldest runs beyond the kept number, and plans never completed; a journal or a
// plan another process uses stays.
void Prune(const QString& folder);

} // namespace keptruns
