#pragma once

#include <QObject>
#include <QStringList>
#include <QThread>

class QFileSystemWatcher;

// Watches folders for the folders made or removed in them, on a thread of its own: putting a
// watch on a folder makes the kernel visit every entry of it that it holds in memory, which
// for a folder of many thousand files would hold the window. A change made before a watch is
// in place goes unreported, so each new watch reads its folder's subfolders again once in
// place and hands them over with watching().
class FolderWatcher : public QObject
{
    Q_OBJECT

public:
    explicit FolderWatcher(QObject* parent = nullptr);
    ~FolderWatcher() override;

    void watch(const QString& folder);
    void unwatch(const QString& folder);

Q_SIGNALS:
    // The watch on `folder` is in place; `subfolders` are its folders as read after that.
    void watching(const QString& folder, const QStringList& subfolders);
    // Something was made, removed or renamed in `folder`.
    void changed(const QString& folder);

private:
    QThread thread_;
    QFileSystemWatcher* watcher_; // lives on thread_
};
