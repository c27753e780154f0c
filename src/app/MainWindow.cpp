/*
 * Turns the built controls into a working window and takes it down again. The constructor lays out
 * the controls, starts the worker, connects each signal to a handler and then finishes the
 * startup, in that order. Handlers run through RunGuarded, so an exception from one does not
 * travel on into Qt. Closing depends on the work in progress: a listing or an awaited job is
 * stopped first and the close is refused for now, a run is cancelled after a question, and an idle
 * window goes through confirmClose.
 */
#include "MainWindow.h"

#include "DropTarget.h"
#include "ErrorDisplay.h"
#include "InputBlocker.h"
#include "SpinEdit.h"
#include "app/OutputListBox.h"
#include "dialogs/Dialogs.h"
#include "preview/ListClickFilter.h"
#include "preview/PictureView.h"
#include "run/Worker.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    BuildLayout();
    DescribeForScreenReaders();
    StartWorker();
    // Needs the controls BuildLayout made, and comes after it so that the values set while
    // building reach no handler.
    WireHandlers();
    // If this throws, the error is shown and the constructor still goes on to its last step.
    RunGuarded(this, [this] { finishStartup(); });
    CloseWhenAskedByEnvironment();
}

MainWindow::~MainWindow()
{
    // The job must not outlive the window it reports to.
    worker_->cancel();
    // cancel only asks for a stop; the wait keeps the members the job may use alive until it has
    // ended.
    worker_->wait();
    lister_->cancel();
    lister_->wait();
}

namespace {

// Connects a signal to a handler of the window; whatever the handler throws is shown in the
// error box and goes no further.
template <class Sender, class Signal>
void wire(MainWindow* form, Sender* sender, Signal signal, void (MainWindow::*handler)())
{
    // The window is the context object, so Qt drops the connection when the window goes. The
    // lambda takes no arguments, which lets one template serve signals of any signature.
    QObject::connect(sender, signal, form,
                     [form, handler] { RunGuarded(form, [&] { (form->*handler)(); }); });
}

} // namespace

void MainWindow::WireHandlers()
{
    wire(this, exitAction, &QAction::triggered, &MainWindow::exitProgram);
    wire(this, helpContentsAction, &QAction::triggered, &MainWindow::showHelpContents);
    wire(this, aboutAction, &QAction::triggered, &MainWindow::showAboutBox);
    wire(this, logTimer, &QTimer::timeout, &MainWindow::blinkLogTab);
    wire(this, clearLogButton, &QToolButton::clicked, &MainWindow::clearLog);

    wire(this, refreshButton, &QPushButton::clicked, &MainWindow::refreshListing);
    wire(this, allKindsCheckBox, &QCheckBox::toggled, &MainWindow::allKindsToggled);
    wire(this, subfoldersCheckBox, &QCheckBox::toggled, &MainWindow::listChosenFolder);
    wire(this, companionsCheckBox, &QCheckBox::toggled, &MainWindow::listChosenFolder);

    wire(this, queueSelectedButton, &QToolButton::clicked, &MainWindow::queueSelectedRows);
    wire(this, queueAllButton, &QToolButton::clicked, &MainWindow::queueAllRows);
    wire(this, removeFromQueueButton, &QToolButton::clicked, &MainWindow::removeSelectedFromQueue);
    wire(this, clearQueueButton, &QToolButton::clicked, &MainWindow::clearQueue);
    wire(this, sortByDateButton, &QToolButton::clicked, &MainWindow::sortQueueByDate);
    // Connected directly because the handler takes the dropped paths, and wire passes no signal
    // arguments on.
    connect(new DropTarget(queueView), &DropTarget::dropped, this,
            [this](const QStringList& p) { RunGuarded(this, [&] { dropOnQueue(p); }); });
    connect(new DropTarget(folderListView), &DropTarget::dropped, this,
            [this](const QStringList& p) { RunGuarded(this, [&] { dropOnFolderList(p); }); });

    wire(this, prefixEdit, &QLineEdit::textChanged, &MainWindow::prefixChanged);
    // clicked follows the user alone, while toggled, used for the boxes below, also fires when
    // code changes a box.
    wire(this, addDateCheck, &QCheckBox::clicked, &MainWindow::addDateToggled);
    wire(this, dashSeparatorCheck, &QCheckBox::clicked, &MainWindow::dashSeparatorToggled);
    wire(this, underscoreSeparatorCheck, &QCheckBox::clicked,
         &MainWindow::underscoreSeparatorToggled);
    wire(this, startSpin, &SpinEdit::Change, &MainWindow::startChanged);
    wire(this, incrementSpin, &SpinEdit::Change, &MainWindow::incrementChanged);
    wire(this, digitsSpin, &SpinEdit::Change, &MainWindow::digitsChanged);
    for (QCheckBox* part : {timeCheckBox, cameraCheckBox, keepNameCheckBox})
        wire(this, part, &QCheckBox::toggled, &MainWindow::namePartToggled);
    wire(this, countComboBox, &QComboBox::currentIndexChanged, &MainWindow::countChosen);
    wire(this, clockEdit, &QLineEdit::textChanged, &MainWindow::clockOffsetChanged);
    // activated fires for a choice the user makes, so refilling the box from code does not count
    // as choosing a scheme.
    wire(this, schemeComboBox, &QComboBox::activated, &MainWindow::schemeChosen);
    wire(this, saveSchemeButton, &QPushButton::clicked, &MainWindow::saveScheme);
    wire(this, deleteSchemeButton, &QPushButton::clicked, &MainWindow::deleteScheme);
    wire(this, previewButton, &QPushButton::clicked, &MainWindow::previewOutput);

    wire(this, renameButton, &QPushButton::clicked, &MainWindow::renameFiles);
    wire(this, cancelButton, &QPushButton::clicked, &MainWindow::cancelWork);
    wire(this, undoAction, &QAction::triggered, &MainWindow::undoLastRun);
    wire(this, renameInPlaceRadio, &QRadioButton::clicked, &MainWindow::chooseRenameInPlace);
    wire(this, copyToFolderRadio, &QRadioButton::clicked, &MainWindow::chooseCopyToFolder);
    wire(this, chooseOutputFolderButton, &QPushButton::clicked, &MainWindow::chooseOutputFolder);
    wire(this, outputFolderEdit, &QLineEdit::textChanged, &MainWindow::outputFolderChanged);
    wire(this, openOutputFolderButton, &QPushButton::clicked, &MainWindow::openOutputFolder);

    wire(this, new ListClickFilter(folderListView), &ListClickFilter::clicked,
         &MainWindow::showFolderRowPicture);
    wire(this, new ListClickFilter(queueView), &ListClickFilter::clicked,
         &MainWindow::showQueueRowPicture);
    wire(this, fullSizeButton, &QToolButton::clicked, &MainWindow::showPictureAtFullSize);
    wire(this, fitButton, &QToolButton::clicked, &MainWindow::fitPicture);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A listing or a '>>' in progress takes no answer to a question: it stops first, and the
    // window is asked to close again once it has.
    if (listing_ || waiting_) {
        // Forgets the listing waiting its turn, which would otherwise be free to start once the
        // present one stops.
        nextListing_.reset();
        closeAfterListing_ = true;
        cancelWork();
        event->ignore();
        return;
    }
    // Stays false if the question throws, so a failure keeps the window open.
    bool mayClose = false;
    RunGuarded(this, [&] { mayClose = Busy() ? CancelWorkToClose() : confirmClose(); });
    if (mayClose) {
        SaveSettings();
        event->accept();
    } else
        event->ignore();
}

// Asks whether to cancel the work and returns true once it has ended. On any answer but Yes the
// work goes on and the window stays.
bool MainWindow::CancelWorkToClose()
{
    // The question must take the user's answer.
    noInput_.reset();
    if (platform::Dialogs::question(this, QStringLiteral("Quentora"),
                                    tr("A rename is in progress. Cancel it and exit?")) !=
        platform::Dialogs::Button::Yes) {
        // The job runs on while the question is open and may have ended by now; input is blocked
        // again only if there is still work to cancel.
        if (worker_->busy())
            noInput_ = std::make_unique<InputBlocker>(cancelButton, [this] { cancelWork(); });
        return false;
    }
    // The file in hand is finished, so that nothing is left half done; the journal has the rest.
    worker_->cancel();
    // Blocks the window until the job has stopped, so the settings are saved and the window closed
    // with no job running.
    worker_->wait();
    return true;
}
