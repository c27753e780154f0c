// ">" over 5,000 separately selected rows of a 50,000-row folder list.
#include "TestSupport.h"
#include "catalogue/FolderModel.h"

#include <QItemSelectionModel>
#include <QTreeView>
#include <benchmark/benchmark.h>

namespace {

constexpr int ListedRows = 50000;
constexpr int Every = 10; // every tenth row is selected, each a range of its own

void BM_AddSelectedRows(benchmark::State& state)
{
    testsupport::WindowFixture fixture;
    MainWindow& form = *fixture.form;
    QVector<ListRow> rows;
    rows.reserve(ListedRows);
    for (int i = 0; i < ListedRows; ++i)
        rows.append({QStringLiteral("IMG_%1.jpg").arg(i), QStringLiteral("/photos/"), {}, {}, {}});
    form.folderRows->setRows(rows);
    QItemSelection selection;
    // Nine unselected rows between the ranges keep them from joining up: 50,000 / 10 gives 5,000
    // ranges, each as wide as the row.
    for (int i = 0; i < ListedRows; i += Every)
        selection.select(form.folderRows->index(i, 0),
                         form.folderRows->index(i, ListRowModel::ColumnCount - 1));
    // One call with the whole selection changes the selection model once instead of 5,000 times.
    form.folderListView->selectionModel()->select(selection, QItemSelectionModel::Select);

    for (auto _ : state) {
        form.queueSelectedRows();
        // Emptying the queue is kept out of the timing, and the next pass then starts from a
        // cleared queue.
        state.PauseTiming();
        form.clearQueue();
        state.ResumeTiming();
    }
    // Shows 5,000 as long as the ranges were kept apart.
    state.counters["ranges"] = double(form.folderListView->selectionModel()->selection().size());
}
BENCHMARK(BM_AddSelectedRows)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
