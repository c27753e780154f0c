// BuildOutputList with the date wanted, over a queue of 5,000 JPEGs with EXIF.
#include "ExifJpeg.h"
#include "TestSupport.h"
#include "WaitWork.h"
#include "queue/QueueModel.h"

#include <QCheckBox>
#include <benchmark/benchmark.h>

namespace {

constexpr int FileCount = 5000;

void BM_BuildOutputListWithDates(benchmark::State& state)
{
    QTemporaryDir pictures;
    testsupport::ExifSpec spec;
    // The text has 19 characters; a length of 20 takes in the closing NUL as well.
    spec.dateTimeOriginal = QByteArray("2009:06:28 14:03:11", 20);
    const QByteArray jpeg = testsupport::ExifJpeg(spec);
    const QString folder = pictures.path() + QLatin1Char('/');
    QVector<ListRow> rows;
    for (int i = 0; i < FileCount; ++i) {
        const QString name = QStringLiteral("IMG_%1.jpg").arg(i, 5, 10, QLatin1Char('0'));
        testsupport::WriteFile(folder + name, jpeg);
        rows.append(testsupport::QueuedFile(folder, name));
    }
    testsupport::WindowFixture fixture;
    MainWindow& form = *fixture.form;
    form.queue->append(rows);
    form.addDateCheck->setChecked(true);
    for (auto _ : state) {
        // The wait belongs inside the timing because the build may still be going on when the call
        // returns.
        form.BuildOutputList();
        if (!bench::WaitWork(form))
            state.SkipWithError("build did not end");
    }
    state.SetItemsProcessed(state.iterations() * FileCount);
}
// The rate is taken from wall time, since the CPU time of this thread alone would leave out work
// done on other threads and time spent waiting.
BENCHMARK(BM_BuildOutputListWithDates)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
