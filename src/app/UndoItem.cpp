// "Undo Last Rename" is enabled while a kept run may be undone, and follows the folder of the
// kept runs, so that a run of the command line can be undone from a window opened before it.
#include "MainWindow.h"
#include "platform/FileOps.h"
#include "run/KeptRuns.h"
#include "run/Undo.h"

#include <QAction>
#include <QFileSystemWatcher>

void MainWindow::FollowKeptRuns()
{
    const QString folder = keptruns::DefaultFolder();
    // Made now, so that it can be followed before the first run; without it, the item still
    // follows this window's own runs.
    if (platform::MakeFolders(folder)) {
        keptRunsWatcher_ = new QFileSystemWatcher({folder}, this);
        connect(keptRunsWatcher_, &QFileSystemWatcher::directoryChanged, this,
                &MainWindow::UpdateUndoItem);
    }
    UpdateUndoItem();
}

void MainWindow::UpdateUndoItem()
{
    undoAction->setEnabled(CanUndo(keptruns::DefaultFolder()));
}
