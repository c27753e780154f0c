#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <functional>

class QThread;

// Runs one job at a time on a thread of its own. The job reports through post(), whose
// functions run on the thread that made the worker, in the order posted, and all before
// finished() is emitted there.
class Worker : public QObject
{
    Q_OBJECT

public:
    explicit Worker(QObject* parent = nullptr);
    ~Worker() override; // cancels a job in progress and waits for it

    [[nodiscard]] bool busy() const { return thread_ != nullptr; }
    // Starts `job` on the worker's thread; false when a job is still in progress.
    bool start(std::function<void()> job);
    // Asks the job to stop after the file in hand.
    void cancel() { cancelled_ = true; }
    // Safe from any thread.
    [[nodiscard]] bool cancelled() const { return cancelled_; }
    // Runs `function` on the worker's owner thread. Safe from any thread.
    void post(std::function<void()> function);
    // From the job: as post(), then waits until `function` has run, so that the owner thread
    // turns its event loop (and paints) between two such calls instead of running a pile of
    // them at once. Waits no longer once the job is cancelled.
    void postPaced(std::function<void()> function);
    // From the job: `items` handed to `apply` on the owner thread in pieces of a size that
    // shows in a few milliseconds, each through postPaced().
    template <class List, class Apply> void postInPieces(const List& items, Apply apply)
    {
        constexpr qsizetype Piece = 2000;
        for (qsizetype i = 0; i < items.size(); i += Piece)
            postPaced([apply, piece = items.mid(i, Piece)] { apply(piece); });
    }
    // Waits until the job has ended; finished() is not emitted for it then.
    void wait();
    // What the last job threw, for the owner thread to show; empty when it threw nothing.
    [[nodiscard]] QString failure() const { return failure_; }

Q_SIGNALS:
    void finished();

private:
    QThread* thread_ = nullptr;
    std::atomic_bool cancelled_ = false;
    QString failure_;
};
