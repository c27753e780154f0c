// "&Preview": the output list, built on the worker thread from a snapshot of the queue.
#include "MainWindow.h"
#include "SchemeOf.h"
#include "WorkReports.h"
#include "app/OutputListBox.h"
#include "naming/CompanionNames.h"
#include "naming/FactsCache.h"
#include "naming/OutputLines.h"
#include "queue/QueueModel.h"
#include "run/RunEngine.h"
#include "run/Worker.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {
constexpr int PreviewOutputPage = 1;
}

void MainWindow::BuildOutputList()
{
    // An output folder empty after trimming stays empty; the run treats it as missing.
    outputFolderEdit->setText(NormaliseOutputFolder(outputFolderEdit->text()));
    outputListBox->clear();
    StartWork(
        [this, rows = queue->rows(), scheme = SchemeOf(*this),
         copyMode = copyToFolderRadio->isChecked(), folder = outputFolderEdit->text(),
         cache = facts_](Worker& worker) mutable {
            ProgressReport progress(this, worker);
            const int total = int(rows.size());
            const OutputLines out = BuildOutputLines(
                rows, scheme, copyMode, folder,
                [&](int done) {
                    progress(done, total);
                    return !worker.cancelled();
                },
                cache.get());
            PostOutputLines(worker, out, std::move(rows));
            if (out.Complete)
                return;
            worker.post([this, done = int(out.Lines.size()), total] {
                ShowProgress(done, total);
                LogOutcome(CancelledLine(done, total));
            });
        },
        {});
}

void MainWindow::PostLog(Worker& worker, const QStringList& lines)
{
    worker.postInPieces(lines, [this](const QStringList& piece) { LogErrors(piece); });
}

void MainWindow::PostOutputLines(Worker& worker, const OutputLines& out, QVector<ListRow> rows)
{
    PostLog(worker, out.Log);
    // A pair's or a sidecar's line follows its lead's, dated as the lead is. Worked out here,
    // so that the window only puts the lines in place.
    QVector<bool> fileDate;
    for (qsizetype i = 0; i < out.Lines.size(); ++i) {
        const bool byFile = i < out.FileDate.size() && out.FileDate.at(i);
        fileDate.insert(fileDate.size(), rows.at(i).Companions.size() + 1, byFile);
    }
    PathList lines = EveryMemberLine(rows, out.Lines);
    // Let go of the snapshot before the window marks its rows: held, each change to the queue
    // would copy every row.
    rows = {};
    worker.post([this, dateMissing = out.DateMissing, lines = std::move(lines),
                 fileDate = std::move(fileDate)] {
        for (int i = 0; i < dateMissing.size(); ++i)
            queue->setDateMissing(i, dateMissing.at(i));
        outputListBox->setLines(lines, fileDate);
    });
}

void MainWindow::previewOutput()
{
    if (PrefixRefused(*this) || ClockOffsetRefused(*this))
        return;
    BuildOutputList();
    workTabs->setCurrentIndex(PreviewOutputPage);
}
