/*
 * Runs a QFileSystemWatcher on its own thread: watch and unwatch queue their work there, and
 * changes come back as signals.
 */
#include "FolderWatcher.h"

#include "platform/DirSearch.h"

#include <QFileSystemWatcher>

FolderWatcher::FolderWatcher(QObject* parent) : QObject(parent), watcher_(new QFileSystemWatcher)
{
    watcher_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, watcher_, &QObject::deleteLater);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &FolderWatcher::changed);
    thread_.start();
}

FolderWatcher::~FolderWatcher()
{
    // Ending the event loop lets finished delete the watcher; the wait is needed because a QThread
    // must not be destroyed while running.
    thread_.quit();
    thread_.wait();
}

void FolderWatcher::watch(const QString& folder)
{
    QMetaObject::invokeMethod(watcher_, [this, folder] {
        watcher_->addPath(folder);
        Q_EMIT watching(folder, platform::FindFolders(folder));
    });
}

void FolderWatcher::unwatch(const QString& folder)
{
    QMetaObject::invokeMethod(watcher_, [this, folder] { watcher_->removePath(folder); });
}
