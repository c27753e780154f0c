// "&Preview": the output list, built on the worker thread from a snapshot of the queue.
#include "MainWindow.h"
#include "SchemeOf.h"
#include "WorkReports.h"
#include "app/OutputListBox.h"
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
         cache = facts_](Worker& worker) {
            ProgressReport progress(this, worker);
            const int total = int(rows.size());
            const OutputLines out = BuildOutputLines(
                rows, scheme, copyMode, folder,
                [&](int done) {
                    progress(done, total);
                    return !worker.cancelled();
                },
                cache.get());
            worker.post([this, out, total] {
                ApplyOutputLines(out);
                if (out.Complete)
                    return;
                ShowProgress(int(out.Lines.size()), total);
                LogOutcome(CancelledLine(int(out.Lines.size()), total));
            });
        },
        {});
}

void MainWindow::ApplyOutputLines(const OutputLines& out)
{
    for (const QString& line : out.Log)
        LogError(line);
    for (int i = 0; i < out.DateMissing.size(); ++i)
        queue->setDateMissing(i, out.DateMissing.at(i));
    outputListBox->setLines(out.Lines, out.FileDate);
}

void MainWindow::previewOutput()
{
    if (PrefixRefused(*this))
        return;
    BuildOutputList();
    workTabs->setCurrentIndex(PreviewOutputPage);
}
