// Long work on the worker thread: the window keeps painting and takes only Cancel meanwhile.
#include "ErrorDisplay.h"
#include "InputBlocker.h"
#include "Unit1.h"
#include "run/Worker.h"

#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

bool TForm1::Busy() const
{
    return worker_->busy();
}

void TForm1::StartWorker()
{
    worker_ = new Worker(this);
    worker_->setObjectName(QStringLiteral("worker"));
    connect(worker_, &Worker::finished, this, [this] {
        auto done = std::move(whenDone_);
        noInput_.reset();
        cancelButton->setEnabled(false);
        UpdateCounts();
        if (!worker_->failure().isEmpty())
            ShowHandlerError(this, worker_->failure());
        else if (done)
            RunGuarded(this, done);
        Q_EMIT WorkFinished();
    });
}

void TForm1::StartWork(Job job, std::function<void()> whenDone)
{
    renameButton->setEnabled(false);
    previewButton->setEnabled(false);
    cancelButton->setEnabled(true);
    StatusBar4->clearMessage(); // the outcome of the work before
    noInput_ = std::make_unique<InputBlocker>(cancelButton, [this] { cancelButtonClick(); });
    whenDone_ = std::move(whenDone);
    worker_->start([this, job = std::move(job)] { job(*worker_); });
}

void TForm1::cancelButtonClick()
{
    worker_->cancel();
}

void TForm1::ShowProgress(int done, int total)
{
    // A bar of no steps would show itself busy; it stays empty.
    if (total <= 0) {
        ProgressBar1->setMaximum(1);
        ProgressBar1->reset();
        return;
    }
    ProgressBar1->setMaximum(total);
    ProgressBar1->setValue(done);
}
