#include "ListingHandlers.h"

#include "ErrorDisplay.h"
#include "FolderTreeModel.h"
#include "InputBlocker.h"
#include "MainWindow.h"
#include "ViewAnchor.h"
#include "catalogue/FolderModel.h"
#include "catalogue/Listing.h"
#include "catalogue/PathHelpers.h"
#include "naming/NameComposer.h"
#include "naming/NamingScheme.h"
#include "platform/FileOps.h"
#include "run/Worker.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <memory>
#include <utility>

namespace {
constexpr qint64 ListingProgressEveryMs = 40;
}

void StartFolderTree(MainWindow& form)
{
    form.SelectFolder(QDir::homePath());
    form.folderTreeView->expand(form.folderTreeView->currentIndex());
    // Folders made or removed on disk, such as ~/.local by the first run, leave the selected
    // folder where it stands in view.
    auto* anchor = new ViewAnchor(form.folderTreeView);
    QObject::connect(form.folderTree, &FolderTreeModel::aboutToFollowDisk, anchor,
                     &ViewAnchor::note);
    QObject::connect(form.folderTree, &FolderTreeModel::followedDisk, anchor, &ViewAnchor::restore);
    MainWindow* f = &form;
    // Rows of other folders coming or going move the selection without changing it; Qt still
    // reports that, with nothing selected or deselected, and the list is not made again for it.
    QObject::connect(form.folderTreeView->selectionModel(), &QItemSelectionModel::selectionChanged,
                     f, [f](const QItemSelection& selected, const QItemSelection& deselected) {
                         if (selected.isEmpty() && deselected.isEmpty())
                             return;
                         RunGuarded(f, [f] { f->listChosenFolder(); });
                     });
}

ListingOptions ListingChoices(const MainWindow& form)
{
    ListingOptions options;
    options.Companions = form.companionsCheckBox->isChecked();
    options.Subfolders = form.subfoldersCheckBox->isChecked();
    // Copies made into an output folder inside the tree are never listed as pictures to rename.
    const QString output = NormaliseOutputFolder(form.outputFolderEdit->text());
    if (!output.isEmpty())
        options.SkipFolder = IncludeBackslash(output);
    return options;
}

void MainWindow::ListFolder(const QString& path, const KnownFiles& known)
{
    if (!state.ListingEnabled)
        return;
    // Asked again while a listing runs (the tree followed the disk): that one stops, and the
    // latest request is listed once it has.
    if (listing_) {
        nextListing_ = Relisting{path, known};
        lister_->cancel();
        return;
    }
    listing_ = true;
    try {
        ListOnce(path, known);
        while (nextListing_) {
            const Relisting next = std::move(*nextListing_);
            nextListing_.reset();
            ListOnce(next.Path, next.Known);
        }
    } catch (...) {
        listing_ = false;
        nextListing_.reset();
        closeAfterListing_ = false;
        throw;
    }
    listing_ = false;
    if (std::exchange(closeAfterListing_, false))
        QTimer::singleShot(0, this, &MainWindow::close);
}

void MainWindow::ListOnce(const QString& path, const KnownFiles& known)
{
    state.CurrentFolder = path;
    // A blank path lists nothing; the counts still follow the emptied list.
    if (TrimText(state.CurrentFolder).isEmpty()) {
        folderRows->setRows({});
        state.HiddenPhotos = 0;
        UpdateCounts();
        return;
    }
    state.CurrentFolder = IncludeBackslash(state.CurrentFolder);
    TreeListing listing = ListInBackground(state.CurrentFolder, known);
    if (nextListing_)
        return; // stopped for the listing that follows
    for (const QString& line : listing.Log)
        LogError(line);
    folderRows->setRows(std::move(listing.Rows));
    state.HiddenPhotos = listing.HiddenPhotos;
    UpdateCounts();
    if (listing.Cancelled)
        LogOutcome(QStringLiteral("Listing cancelled: the list shows the files found so far."));
}

TreeListing MainWindow::ListInBackground(const QString& folder, const KnownFiles& known)
{
    const Kinds kinds = allKindsCheckBox->isChecked() ? Kinds::PhotosAndVideos : Kinds::Any;
    const ListingOptions options = ListingChoices(*this);

    // The bar shows itself busy while the listing runs, then what it showed before.
    const int barMaximum = progressBar->maximum();
    const int barValue = progressBar->value();
    progressBar->setRange(0, 0);
    cancelButton->setEnabled(true);
    auto noInput = std::make_unique<InputBlocker>(cancelButton, [this] { cancelWork(); });

    auto result = std::make_shared<TreeListing>();
    Worker* worker = lister_;
    worker->start([this, worker, result, folder, mask = filterEdit->text(), kinds, options, known] {
        ListingReport report;
        report.Cancelled = [worker] { return worker->cancelled(); };
        QElapsedTimer sincePost;
        sincePost.start();
        report.Progress = [&](int folders, int files) {
            if (sincePost.elapsed() < ListingProgressEveryMs)
                return;
            sincePost.restart();
            worker->post([this, folders, files] { ShowListingProgress(folders, files); });
        };
        *result = ListTree(folder, mask, kinds, options, report, known);
    });
    QEventLoop loop;
    connect(worker, &Worker::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // The loop also ends when the program quits: the listing then stops where it is.
    if (worker->busy()) {
        worker->cancel();
        worker->wait();
    }

    noInput.reset();
    cancelButton->setEnabled(worker_->busy());
    progressBar->setRange(0, barMaximum);
    if (barValue < 0)
        progressBar->reset();
    else
        progressBar->setValue(barValue);
    if (!worker->failure().isEmpty())
        throw QuentoraError(worker->failure());
    return std::move(*result);
}

void MainWindow::ShowListingProgress(int folders, int files)
{
    folderStatusText->setText(tr("Listing: %1 files in %2 folders").arg(files).arg(folders));
}

QString MainWindow::SelectedFolderPath() const
{
    const QModelIndexList selected = folderTreeView->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : folderTree->pathOf(selected.first());
}

bool MainWindow::SelectFolder(const QString& path)
{
    const QModelIndex index = folderTree->indexOfPath(path);
    if (!index.isValid())
        return false;
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
        folderTreeView->expand(p);
    folderTreeView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    folderTreeView->scrollTo(index);
    return true;
}

void MainWindow::listChosenFolder()
{
    ListFolder(SelectedFolderPath());
}

void MainWindow::refreshListing()
{
    listChosenFolder();
}

void MainWindow::allKindsToggled()
{
    filterEdit->setText(allKindsCheckBox->isChecked() ? QStringLiteral("*") : QString(PictureMask));
    listChosenFolder();
}

void MainWindow::dropOnFolderList(const QStringList& paths)
{
    for (const QString& path : paths) {
        if (!platform::DirectoryExists(path))
            continue;
        // A folder already selected raises no change of the tree, yet is listed again.
        const QString before = SelectedFolderPath();
        if (SelectFolder(QDir::cleanPath(path)) && SelectedFolderPath() == before)
            listChosenFolder();
        return;
    }
}
