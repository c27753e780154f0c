#include "DefaultOutputFolder.h"
#include "ErrorDisplay.h"
#include "MainWindow.h"
#include "app/OutputListBox.h"
#include "catalogue/FileInfo.h"
#include "catalogue/FolderModel.h"
#include "catalogue/Listing.h"
#include "dialogs/Dialogs.h"
#include "platform/FileOps.h"
#include "queue/QueueModel.h"
#include "run/KeptRuns.h"
#include "run/Undo.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

namespace {

// Creates the one folder level when nothing that is a folder stands at the path.
bool EnsureFolder(const QString& path)
{
    return platform::DirectoryExists(path) || QDir().mkdir(path);
}

} // namespace

void MainWindow::finishStartup()
{
    filterEdit->setText(PictureMask);
    filterBar->setFixedHeight(0);
    // Hidden as well: a row of no height still lets Tab reach its edit and button.
    filterBar->hide();
    state.ExampleExt = QStringLiteral(".jpg");
    const QString output = DefaultOutputFolder(QDir::homePath());
    // A folder that cannot be made is reported, and start-up still finishes, so the window
    // stays fully usable with another output folder.
    if (!EnsureFolder(output))
        ShowHandlerError(this, tr("Cannot create %1").arg(output));
    outputFolderEdit->setText(output);
    RestoreSettings();
    state.CurrentFolder.clear();
    state.ListingEnabled = true;
    UpdateExamples();
    // A run killed part-way left its temporary copies; its undo still works.
    RemoveLeftovers(keptruns::DefaultFolder());
    FollowKeptRuns();
    LoadTypeDatabaseInBackground();
}

bool MainWindow::confirmClose()
{
    return platform::Dialogs::question(this, tr("Confirm"), tr("Do you want to exit ?")) ==
           platform::Dialogs::Button::Yes;
}

void MainWindow::exitProgram()
{
    close();
}

void MainWindow::UpdateCounts()
{
    const bool queued = queue->size() > 0;
    if (!queued)
        outputListBox->clear();
    renameButton->setEnabled(queued);
    previewButton->setEnabled(queued);
    QString folderCounts = tr("Total files:") + QString::number(folderRows->rowCount());
    if (state.HiddenPhotos > 0)
        folderCounts += tr("   Not shown: %1 photos and videos").arg(state.HiddenPhotos);
    folderStatusText->setText(folderCounts);
    queueStatusBar->clearMessage();
    queueStatusText->setText(tr("Total files:") + QString::number(queue->size()));
}
