#include "Worker.h"

#include "platform/MemoryReuse.h"

#include <QSemaphore>
#include <QThread>
#include <memory>

Worker::Worker(QObject* parent) : QObject(parent) {}

Worker::~Worker()
{
    cancel();
    wait();
}

bool Worker::start(std::function<void()> job)
{
    if (thread_)
        return false;
    cancelled_ = false;
    failure_.clear();
    // No exception may leave the thread; the owner shows what went wrong.
    QThread* thread = QThread::create([this, job = std::move(job)]() mutable {
        try {
            job();
        } catch (const std::exception& e) {
            failure_ = QString::fromUtf8(e.what());
        } catch (...) {
            failure_ = QStringLiteral("Unknown error");
        }
        // A job over many files frees much on its way, what it was given included.
        job = nullptr;
        platform::ReturnFreedMemory();
    });
    thread_ = thread;
    connect(thread, &QThread::finished, this, [this, thread] {
        if (thread_ != thread) // waited for already
            return;
        thread_->deleteLater();
        thread_ = nullptr;
        Q_EMIT finished();
    });
    thread_->start();
    return true;
}

void Worker::post(std::function<void()> function)
{
    QMetaObject::invokeMethod(this, std::move(function), Qt::QueuedConnection);
}

void Worker::postPaced(std::function<void()> function)
{
    // Shared: a cancelled job stops waiting before the function has run.
    auto ran = std::make_shared<QSemaphore>();
    post([function = std::move(function), ran] {
        function();
        ran->release();
    });
    while (!ran->tryAcquire(1, 20) && !cancelled()) {
    }
}

void Worker::wait()
{
    if (!thread_)
        return;
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
}
