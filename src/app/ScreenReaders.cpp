// What a screen reader says of the window's controls: a field is named by its label, a button
// by its caption; the rest are named and described here.
#include "MainWindow.h"
#include "SpinEdit.h"
#include "app/OutputListBox.h"
#include "preview/PictureView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>

void MainWindow::DescribeForScreenReaders()
{
    // A label names its field, and moves the focus there when its caption marks a letter.
    filterLabel->setBuddy(filterEdit);
    prefixLabel->setBuddy(prefixEdit);
    startLabel->setBuddy(startSpin);
    incrementLabel->setBuddy(incrementSpin);
    digitsLabel->setBuddy(digitsSpin);
    countLabel->setBuddy(countComboBox);
    clockLabel->setBuddy(clockEdit);
    schemeLabel->setBuddy(schemeComboBox);

    // Controls with neither label nor caption.
    outputFolderEdit->setAccessibleName(tr("Output directory"));
    chooseOutputFolderButton->setAccessibleName(tr("Select Directory"));
    logText->setAccessibleName(tr("Error Log"));
    folderTreeTabs->tabBar()->setAccessibleName(tr("Folders"));
    queueTabs->tabBar()->setAccessibleName(tr("Files to rename"));
    workTabs->tabBar()->setAccessibleName(tr("Naming, preview and log"));

    folderTreeView->setAccessibleName(tr("Folders"));
    folderTreeView->setAccessibleDescription(
        tr("The folders of this computer; the pictures of the one selected are listed below."));
    folderListView->setAccessibleName(tr("Pictures in the folder"));
    folderListView->setAccessibleDescription(
        tr("The pictures of the selected folder, with their folder, type, size and date. "
           "Ctrl+Right adds the selected ones to the files to rename, Ctrl+Shift+Right all."));
    queueView->setAccessibleName(tr("Files to rename"));
    queueView->setAccessibleDescription(
        tr("The files to rename, in the order they take their numbers."));
    queueSourceList->setAccessibleName(tr("Files to rename"));
    outputListBox->setAccessibleName(tr("Preview Output"));
    outputListBox->setAccessibleDescription(
        tr("The new name of each file to rename, in the same order; a name dated by the "
           "file rather than by the camera shows greyed."));
    pictureView->setAccessibleName(tr("Picture"));
    pictureView->setAccessibleDescription(
        tr("The picture selected in a list, fitted to the view or at full size."));
}
