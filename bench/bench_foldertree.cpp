// The folder tree following one folder made and removed in a watched folder of 20,000
// subfolders, from the change on disk to the row in the tree.
#include "app/FolderTreeModel.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int SubfolderCount = 20000;

void BM_FolderChange(benchmark::State& state)
{
    QTemporaryDir dir;
    QDir base(dir.path());
    for (int i = 0; i < SubfolderCount; ++i)
        base.mkdir(QStringLiteral("d%1").arg(i, 5, 10, QLatin1Char('0')));
    FolderTreeModel tree;
    const QModelIndex parent = tree.indexOfPath(dir.path());
    tree.fetchMore(parent);
    QSignalSpy inserted(&tree, &FolderTreeModel::rowsInserted);
    QSignalSpy removed(&tree, &FolderTreeModel::rowsRemoved);

    for (auto _ : state) {
        base.mkdir(QStringLiteral("new"));
        if (!inserted.wait(10000))
            state.SkipWithError("no row for the new folder");
        base.rmdir(QStringLiteral("new"));
        if (!removed.wait(10000))
            state.SkipWithError("the removed folder stayed");
    }
    state.counters["rows"] = tree.rowCount(parent);
}
BENCHMARK(BM_FolderChange)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
