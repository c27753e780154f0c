// Long work on the worker thread: the window keeps painting and takes only Cancel meanwhile.
#include "ErrorDisplay.h"
#include "InputBlocker.h"
#include "MainWindow.h"
#include "naming/FactsCache.h"
#include "run/Worker.h"

#include <QEventLoop>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <utility>

bool MainWindow::Busy() const
{
    return worker_->busy();
}

void MainWindow::StartWorker()
{
    worker_ = new Worker(this);
    facts_ = std::make_shared<FactsCache>();
    worker_->setObjectName(QStringLiteral("worker"));
    lister_ = new Worker(this);
    lister_->setObjectName(QStringLiteral("lister"));
    // The completion is moved out first, so that one which starts further work can set whenDone_
    // again.
    connect(worker_, &Worker::finished, this, [this] {
        auto done = std::move(whenDone_);
        noInput_.reset();
        cancelButton->setEnabled(false);
        UpdateCounts();
        // A failure is shown in place of the completion, which runs only after work that ended
        // without one.
        if (!worker_->failure().isEmpty())
            ShowHandlerError(this, worker_->failure());
        else if (done)
            RunGuarded(this, done);
        Q_EMIT WorkFinished();
    });
}

void MainWindow::StartWork(Job job, std::function<void()> whenDone)
{
    renameButton->setEnabled(false);
    previewButton->setEnabled(false);
    cancelButton->setEnabled(true);
    queueStatusBar->clearMessage(); // the outcome of the work before
    // Blocker and completion are in place before the worker starts, since the finished handler
    // clears the one and takes the other.
    noInput_ = std::make_unique<InputBlocker>(cancelButton, [this] { cancelWork(); });
    whenDone_ = std::move(whenDone);
    worker_->start([this, job = std::move(job)] { job(*worker_); });
}

void MainWindow::WorkAndWait(Job job)
{
    // With work already under way the job is dropped, not queued.
    if (Busy())
        return;
    // The nested loop runs until WorkFinished, which the finished handler emits last, after counts
    // and any error are dealt with.
    QEventLoop loop;
    connect(this, &MainWindow::WorkFinished, &loop, &QEventLoop::quit);
    StartWork(std::move(job), {});
    waiting_ = true;
    loop.exec();
    waiting_ = false;
    // A close held back during the wait goes through the event loop, so this call returns to its
    // caller first. While a listing still runs, the flag stays set.
    if (!listing_ && std::exchange(closeAfterListing_, false))
        QTimer::singleShot(0, this, &MainWindow::close);
}

void MainWindow::cancelWork()
{
    worker_->cancel();
    lister_->cancel();
}

void MainWindow::ShowProgress(int done, int total)
{
    // A bar of no steps would show itself busy; it stays empty.
    if (total <= 0) {
        progressBar->setMaximum(1);
        progressBar->reset();
        return;
    }
    progressBar->setMaximum(total);
    progressBar->setValue(done);
}
