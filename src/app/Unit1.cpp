/*
 * Brings the main window up, ties its controls to their handlers and decides whether it may close.
 * The constructor builds the controls before it connects them, because the connections need their
 * pointers, and runs the start-up code last. Handlers run under RunGuarded, so an exception ends
 * in the error box instead of passing into Qt's event loop. Closing has two branches: an idle
 * window asks FormClose, a busy one asks whether to cancel the job, and the settings are saved
 * only once the answer allows closing.
 */
#include "Unit1.h"

#include "DropTarget.h"
#include "ErrorDisplay.h"
#include "InputBlocker.h"
#include "SpinEdit.h"
#include "app/OutputListBox.h"
#include "dialogs/Dialogs.h"
#include "preview/ImageEnView.h"
#include "preview/ListClickFilter.h"
#include "run/Worker.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    BuildLayout();
    StartWorker();
    // Connected after BuildLayout has given the controls their first values, so setting the spin
    // boxes to 1 and checking RadioButton2 there reaches none of these handlers.
    WireHandlers();
    RunGuarded(this, [this] { FormCreate(); });
    CloseWhenAskedByEnvironment();
}

TForm1::~TForm1()
{
    // The job must not outlive the window it reports to.
    worker_->cancel();
    // The child controls are deleted by the base class after this body, so they still exist while
    // the job winds down.
    worker_->wait();
}

namespace {

// Connects a signal to a handler of the window; whatever the handler throws is shown in the
// error box and goes no further.
template <class Sender, class Signal>
void wire(TForm1* form, Sender* sender, Signal signal, void (TForm1::*handler)())
{
    // The form is the context object, so the connection ends with the window. The lambda takes no
    // parameters, which lets signals that carry a value, such as textChanged, drive handlers that
    // take none.
    QObject::connect(sender, signal, form,
                     [form, handler] { RunGuarded(form, [&] { (form->*handler)(); }); });
}

} // namespace

void TForm1::WireHandlers()
{
    wire(this, Exit1, &QAction::triggered, &TForm1::Exit1Click);
    wire(this, Content1, &QAction::triggered, &TForm1::Content1Click);
    wire(this, About1, &QAction::triggered, &TForm1::About1Click);
    wire(this, logTimer, &QTimer::timeout, &TForm1::logTimerTimer);
    wire(this, ToolButton12, &QToolButton::clicked, &TForm1::ToolButton12Click);

    wire(this, Button3, &QPushButton::clicked, &TForm1::Button3Click);

    wire(this, ToolButton1, &QToolButton::clicked, &TForm1::ToolButton1Click);
    wire(this, ToolButton3, &QToolButton::clicked, &TForm1::ToolButton3Click);
    wire(this, ToolButton7, &QToolButton::clicked, &TForm1::ToolButton7Click);
    wire(this, ToolButton8, &QToolButton::clicked, &TForm1::ToolButton8Click);
    wire(this, sortByDateButton, &QToolButton::clicked, &TForm1::sortByDateButtonClick);
    // The dropped paths have to reach the handler and wire passes no arguments, so the guard is
    // written out here.
    connect(new DropTarget(readyListView), &DropTarget::dropped, this,
            [this](const QStringList& p) { RunGuarded(this, [&] { readyListViewDrop(p); }); });
    connect(new DropTarget(folderListView), &DropTarget::dropped, this,
            [this](const QStringList& p) { RunGuarded(this, [&] { folderListViewDrop(p); }); });

    // textChanged also fires when the program sets the text, while clicked on the check boxes
    // below does not fire for setChecked.
    wire(this, Edit2, &QLineEdit::textChanged, &TForm1::Edit2Change);
    wire(this, CheckBox1, &QCheckBox::clicked, &TForm1::CheckBox1Click);
    wire(this, CheckBox2, &QCheckBox::clicked, &TForm1::CheckBox2Click);
    wire(this, CheckBox4, &QCheckBox::clicked, &TForm1::CheckBox4Click);
    wire(this, SpinEdit1, &SpinEdit::Change, &TForm1::SpinEdit1Change);
    wire(this, SpinEdit2, &SpinEdit::Change, &TForm1::SpinEdit2Change);
    wire(this, SpinEdit3, &SpinEdit::Change, &TForm1::SpinEdit3Change);
    wire(this, previewButton, &QPushButton::clicked, &TForm1::previewButtonClick);

    wire(this, renameButton, &QPushButton::clicked, &TForm1::renameButtonClick);
    wire(this, cancelButton, &QPushButton::clicked, &TForm1::cancelButtonClick);
    wire(this, UndoRename1, &QAction::triggered, &TForm1::UndoRename1Click);
    wire(this, RadioButton2, &QRadioButton::clicked, &TForm1::RadioButton2Click);
    wire(this, RadioButton3, &QRadioButton::clicked, &TForm1::RadioButton3Click);
    wire(this, Button2, &QPushButton::clicked, &TForm1::Button2Click);
    wire(this, Edit3, &QLineEdit::textChanged, &TForm1::Edit3Change);
    wire(this, Button1, &QPushButton::clicked, &TForm1::Button1Click);

    wire(this, new ListClickFilter(folderListView), &ListClickFilter::clicked,
         &TForm1::folderListViewClick);
    wire(this, new ListClickFilter(readyListView), &ListClickFilter::clicked,
         &TForm1::readyListViewClick);
    wire(this, ToolButton9, &QToolButton::clicked, &TForm1::ToolButton9Click);
    wire(this, ToolButton11, &QToolButton::clicked, &TForm1::ToolButton11Click);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Stays false if the guarded call throws, so the window then remains open.
    bool mayClose = false;
    RunGuarded(this, [&] { mayClose = Busy() ? CancelWorkToClose() : FormClose(); });
    if (mayClose) {
        SaveSettings();
        event->accept();
    } else
        event->ignore();
}

bool TForm1::CancelWorkToClose()
{
    // The question must take the user's answer.
    noInput_.reset();
    if (platform::Dialogs::question(
            this, QStringLiteral("Quentora"),
            QStringLiteral("A rename is in progress. Cancel it and exit?")) !=
        platform::Dialogs::Button::Yes) {
        // The job may have ended while the question was open, so input is blocked again only if
        // the worker is still busy.
        if (worker_->busy())
            noInput_ =
                std::make_unique<InputBlocker>(cancelButton, [this] { cancelButtonClick(); });
        return false;
    }
    // The file in hand is finished, so that nothing is left half done; the journal has the rest.
    worker_->cancel();
    worker_->wait();
    return true;
}
