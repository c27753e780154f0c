// Builds the main window's controls with their designed names, captions, hints and sizes.
#include "DesignScale.h"
#include "ErrorDisplay.h"
#include "HelpWindow.h"
#include "MainWindow.h"
#include "Named.h"
#include "SnapSplitter.h"
#include "SpinEdit.h"
#include "WindowPlacement.h"
#include "app/FolderTreeModel.h"
#include "app/ListingHandlers.h"
#include "app/OutputListBox.h"
#include "catalogue/FolderModel.h"
#include "preview/PictureView.h"
#include "queue/QueueColumns.h"
#include "queue/QueueModel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace {

// The designed sizes grown with the window's font: set as the window is built, before any
// control, and again when the desktop's font changes; read by the sizing steps below.
DesignScale Scale;
// Where the window being built keeps the steps that size its controls.
std::vector<std::function<void()>>* Sizing = nullptr;

// Sizes controls now, and again from the scale of each new desktop font, in the same order.
void Sized(std::function<void()> step)
{
    // Runs the step before moving it into the list, since a moved-from function can't be called.
    // Sizing must be set, so this works only while BuildLayout runs. A step is kept as long as the
    // window and should capture its values by copy, not refer to locals of the function that made
    // it.
    step();
    Sizing->push_back(std::move(step));
}

// The width of a caption as drawn, its access-key marks left out.
int CaptionWidth(const QWidget* widget, const QString& caption)
{
    // For "E&xit" the mark is skipped and "Exit" is measured. For "A && B" the first sign steps on
    // to the second, which is added, giving "A & B". A single "&" at the very end steps past the
    // last character and ends the loop.
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&x" shows x, "&&" one "&".
        if (caption.at(i) == u'&' && ++i == caption.size())
            break;
        shown += caption.at(i);
    }
    // Uses the widget's current font, so the result holds only until the font changes; callers
    // measure again inside their sizing steps.
    return widget->fontMetrics().horizontalAdvance(shown);
}

// Gives the parent a vertical layout with no margins or gaps. The constructor installs it on the
// parent, and a widget takes one layout, so call this once for each parent.
QVBoxLayout* column(QWidget* parent)
{
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QSplitter* splitter(Qt::Orientation orientation, const char* name, QWidget* parent)
{
    auto* s = named(new SnapSplitter(orientation, parent), name);
    s->setHandleWidth(3);
    // Lets the user drag a pane shut even though it has a minimum size.
    s->setChildrenCollapsible(true);
    return s;
}

QToolBar* toolBar(const char* name, QWidget* parent)
{
    auto* bar = named(new QToolBar(parent), name);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 16));
    return bar;
}

// Makes a text-only button and adds it to the bar. Its height is the designed one, while its width
// grows when the caption needs more: a 19-pixel button whose caption measures 24 becomes 24 wide.
QToolButton* toolButton(QToolBar* bar, const char* name, const QString& caption,
                        const QString& hint, QSize size)
{
    auto* b = named(new QToolButton(bar), name);
    b->setText(caption);
    b->setToolTip(hint);
    // A caption of signs alone, such as ">", says nothing read aloud.
    if (!std::any_of(caption.cbegin(), caption.cend(), [](QChar c) { return c.isLetter(); }))
        b->setAccessibleName(hint);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Takes the caption and size by value, because the step runs again long after this call has
    // returned.
    Sized([b, caption, size] {
        const QSize scaled = Scale(size);
        b->setFixedSize(std::max(scaled.width(), CaptionWidth(b, caption)), scaled.height());
    });
    bar->addWidget(b);
    return b;
}

// Makes a status bar holding one label, which is handed back through `panel`. The label's object
// name comes from the bar's, so "StatusBar2" gives "StatusBar2Panel".
QStatusBar* makeStatusBar(const char* name, int height, QLabel** panel, QWidget* parent)
{
    auto* bar = named(new QStatusBar(parent), name);
    bar->setSizeGripEnabled(false);
    Sized([bar, height] { bar->setFixedHeight(Scale(height)); });
    *panel = new QLabel(bar);
    (*panel)->setObjectName(QString::fromLatin1(name) + QLatin1String("Panel"));
    // The stretch of 1 lets the label fill the whole bar.
    bar->addWidget(*panel, 1);
    return bar;
}

// The report-style list shared by the folder list and the queue.
QTreeView* reportList(const char* name, QAbstractItemModel* model, QWidget* parent)
{
    // A tree view made to look like a flat list: no branch marks, nothing to expand, whole rows
    // selected and no editing in place.
    auto* view = named(new QTreeView(parent), name);
    // Set before the column widths below, which need the model's columns to exist.
    view->setModel(model);
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    // Spares the view from measuring each row, which matters in long lists; in return the rows
    // must all have one height.
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->header()->setStretchLastSection(false);
    // Not a sizing step, as that would throw away widths the user has set. FollowDesktopFont
    // scales the current widths instead.
    view->header()->setDefaultSectionSize(Scale(50));
    view->header()->setSectionsMovable(false);
    for (int c = 0; c < ListRowModel::ColumnCount; ++c)
        view->setColumnWidth(c, Scale(50));
    return view;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y)
{
    auto* l = named(new QLabel(text, parent), name);
    // The label takes the size of its text in the current font, and later steps read its right
    // edge to place the field beside it.
    Sized([l, x, y] {
        l->move(Scale(x), Scale(y));
        l->adjustSize();
    });
    return l;
}

// Puts a control at its designed place and size, grown with the font; a push button also
// grows to show its whole caption.
template <class W> W* placed(W* widget, int x, int y, int w, int h)
{
    Sized([widget, x, y, w, h] {
        // A minimum left by an earlier font would keep the control from its designed size.
        widget->setMinimumSize(0, 0);
        // Goes back to the designed place each time, so that later steps which move or widen the
        // control start afresh and their changes don't add up from one font to the next.
        widget->setGeometry(Scale(x), Scale(y), Scale(w), Scale(h));
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            // With a scale of 1, a caption 50 pixels wide needs 62, so a button designed 57 wide
            // becomes 62; one designed 97 wide stays as it is.
            const int needed = CaptionWidth(button, button->text()) + Scale(12);
            button->resize(std::max(button->width(), needed), button->height());
        }
    });
    return widget;
}

// Room for every child, hidden ones included, and a margin.
void MakeRoomForChildren(QWidget* parent, int margin)
{
    // Reads where the children are now, so it must be registered after the steps that place them.
    // QRect's right() is the last pixel inside, hence the 1 added. A lowest child at y 40 and 25
    // high has its bottom at 64, which with a margin of 8 gives a minimum height of 73.
    Sized([parent, margin] {
        QRect all;
        for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            all |= child->geometry();
        parent->setMinimumSize(all.right() + 1 + Scale(margin), all.bottom() + 1 + Scale(margin));
    });
}

// Makes the sizes of `widths` grow or shrink by `ratio`, keeping what the user arranged.
QList<int> Scaled(QList<int> widths, double ratio)
{
    // Rounds to the nearest pixel: 217 at a ratio of 1.5 is 325.5 and becomes 326. A pane the user
    // closed has size 0 and stays closed.
    for (int& width : widths)
        width = int(std::lround(width * ratio));
    return widths;
}

// A hint with the shortcut that does the same.
void AddShortcut(QToolButton* button, const QKeySequence& keys)
{
    // Call once for each button, since the keys are added to the hint it already has. An
    // accessible name taken from the hint by toolButton was set earlier and stays without the
    // keys.
    button->setShortcut(keys);
    button->setToolTip(button->toolTip() + QStringLiteral(" (") +
                       keys.toString(QKeySequence::NativeText) + QLatin1Char(')'));
}

} // namespace

// Builds the window from the outside in. The font and scale come first because every size depends
// on them, then the models, because the views attach to them as they are made, then the menu and
// the panes from left to right.
void MainWindow::BuildLayout()
{
    setWindowTitle(QStringLiteral("Quentora"));
    // The designed font is 11 pixels high; a larger desktop font grows the fixed places with it.
    setFont(WindowFont(font()));
    Scale = DesignScale(font());
    Sizing = &sizing_;
    resize(Scale(QSize(847, 656)));
    // With no primary screen the window keeps its size and is left for the system to place.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(WindowPlacement(size(), screen->availableGeometry(), UsualWindowFrame));

    folderTree = new FolderTreeModel(this);
    folderRows = new FolderModel(this);
    queue = new QueueModel(this);

    BuildMenu();

    mainSplitter = splitter(Qt::Horizontal, "Splitter2", this);
    setCentralWidget(mainSplitter);
    BuildFolderPane();
    workArea = named(new QWidget(mainSplitter), "Panel4");
    mainSplitter->addWidget(workArea);
    queueWorkSplitter = splitter(Qt::Horizontal, "Splitter3", workArea);
    column(workArea)->addWidget(queueWorkSplitter);
    BuildQueuePane();
    BuildWorkPane();

    mainSplitter->setStretchFactor(0, 0);
    mainSplitter->setStretchFactor(1, 1);
    // The designed width is shared out with nothing left over: 217 for the folder pane, 3 for the
    // handle and 627 for the work area.
    mainSplitter->setSizes({Scale(217), Scale(847 - 217 - 3)});
    queueWorkSplitter->setStretchFactor(0, 0);
    // The queue keeps its width when the window grows, and the work pane takes the extra room.
    queueWorkSplitter->setStretchFactor(1, 1);
    // The 6 stands for two handles of 3 pixels, which leaves 423 for the work pane.
    queueWorkSplitter->setSizes({Scale(201), Scale(847 - 217 - 201 - 6)});
    for (QWidget* pane : {folderPane, queuePane, static_cast<QWidget*>(folderTreeTabs)})
        pane->setMinimumSize(SnapSplitter::SnapSize, SnapSplitter::SnapSize);

    logTimer = named(new QTimer(this), "logTimer");
    // In milliseconds. The timer is only set up here, not started.
    logTimer->setInterval(300);
    // The steps stay in sizing_ for later fonts; only the way to add more ends here.
    Sizing = nullptr;
}

// Resizes the built window for a new desktop font. The order matters: the user's arrangement is
// read first, then the font and scale change, the sizing steps run, the window grows, and last the
// panes and columns are set from the saved sizes.
void MainWindow::FollowDesktopFont()
{
    // Starts from the application's font, because the window was given a font of its own in
    // BuildLayout and that one does not follow the desktop.
    const QFont font = WindowFont(QApplication::font());
    if (font == this->font())
        return;
    // What the user arranged, taken before the new sizes move it.
    const std::array<QSplitter*, 3> splitters{folderSplitter, mainSplitter, queueWorkSplitter};
    const std::array<QTreeView*, 2> lists{folderListView, queueView};
    std::array<QList<int>, 3> panes;
    std::array<QList<int>, 2> columns;
    for (size_t i = 0; i < splitters.size(); ++i)
        panes[i] = splitters[i]->sizes();
    for (size_t i = 0; i < lists.size(); ++i)
        for (int c = 0; c < ListRowModel::ColumnCount; ++c)
            columns[i].append(lists[i]->columnWidth(c));
    // Must be taken before setFont, as the old factor can't be had from the window afterwards.
    const double before = DesignScale(this->font()).factor();

    // Comes before the steps because captions and size hints are measured in the font the controls
    // inherit from the window.
    setFont(font);
    Scale = DesignScale(font);
    // Run in the order of the build, since later steps read positions that earlier ones set.
    for (const auto& step : sizing_)
        step();
    // The window grows to the designed size in the new font, as far as the screen has room.
    QSize grown = size().expandedTo(Scale(QSize(847, 656)));
    if (const QScreen* s = screen())
        grown = grown.boundedTo(s->availableGeometry().marginsRemoved(UsualWindowFrame).size());
    // Never makes the window smaller. At a scale of 2 the designed size is 1694 by 1312; with room
    // for 1600 by 1000, a window of 1000 by 700 grows to 1600 by 1000. With a smaller font it
    // keeps its size.
    resize(grown.expandedTo(size()));
    // Panes and columns keep the proportions the user gave them.
    const double ratio = Scale.factor() / before;
    // Done after the resize, because a splitter fits the sizes it is given to the width it has at
    // that moment. If the window could not grow by the full ratio, the panes share what there is
    // in proportion.
    for (size_t i = 0; i < splitters.size(); ++i)
        splitters[i]->setSizes(Scaled(panes[i], ratio));
    for (size_t i = 0; i < lists.size(); ++i) {
        const QList<int> widths = Scaled(columns[i], ratio);
        for (int c = 0; c < ListRowModel::ColumnCount; ++c)
            lists[i]->setColumnWidth(c, widths.at(c));
    }
}

// Catches the change of the application's font and still passes the event to the base class, which
// has its own work to do with it. The guard keeps an exception from leaving Qt's event delivery.
bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::ApplicationFontChange)
        RunGuarded(this, [this] { FollowDesktopFont(); });
    return QMainWindow::event(event);
}

void MainWindow::BuildMenu()
{
    mainMenu = named(new QMenuBar(this), "MainMenu1");
    setMenuBar(mainMenu);
    fileMenu = named(mainMenu->addMenu(tr("&File")), "d1");
    // No shortcut of its own: Ctrl+Z stays the text fields' undo.
    undoAction = named(fileMenu->addAction(tr("&Undo Last Rename")), "UndoRename1");
    undoAction->setEnabled(false);
    exitAction = named(fileMenu->addAction(tr("E&xit")), "Exit1");
    // The platform's standard key for quitting, which on some platforms is none.
    exitAction->setShortcut(QKeySequence::Quit);
    helpMenu = named(mainMenu->addMenu(tr("&Help")), "Help1");
    helpContentsAction = named(helpMenu->addAction(tr("&Content")), "Content1");
    helpMenuSeparator = named(helpMenu->addSeparator(), "N1");
    aboutAction = named(helpMenu->addAction(tr("&About")), "About1");
}

// Builds the left pane: the folder tree above, and below it the filter, the listing boxes, the
// file list and the buttons that add to the queue.
void MainWindow::BuildFolderPane()
{
    folderPane = named(new QWidget(mainSplitter), "Panel1");
    mainSplitter->addWidget(folderPane);
    folderSplitter = splitter(Qt::Vertical, "Splitter1", folderPane);
    column(folderPane)->addWidget(folderSplitter);

    folderTreeTabs = named(new QTabWidget(folderSplitter), "PageControl3");
    // Made without a parent, because addTab gives the page to the tab widget.
    folderTreeTab = named(new QWidget, "TabSheet5");
    folderTreeTabs->addTab(folderTreeTab, tr("Directory && Files"));
    folderTreeView = named(new QTreeView(folderTreeTab), "OrtusShellTreeView1");
    folderTreeView->setModel(folderTree);
    folderTreeView->setHeaderHidden(true);
    folderTreeView->setIndentation(19);
    folderTreeView->setFocusPolicy(Qt::StrongFocus);
    column(folderTreeTab)->addWidget(folderTreeView);
    folderSplitter->addWidget(folderTreeTabs);

    folderFilesPanel = named(new QFrame(folderSplitter), "Panel2");
    folderFilesPanel->setFrameShape(QFrame::Panel);
    folderFilesPanel->setFrameShadow(QFrame::Raised);
    folderSplitter->addWidget(folderFilesPanel);
    // Set once both panes are in the splitter, as sizes are matched to the panes it holds. A new
    // font scales them through FollowDesktopFont and not through a sizing step.
    folderSplitter->setSizes({Scale(185), Scale(400)});
    folderSplitter->setStretchFactor(0, 0);
    folderSplitter->setStretchFactor(1, 1);
    auto* folderFilesLayout = column(folderFilesPanel);

    folderListPanel = named(new QWidget(folderFilesPanel), "Panel3");
    folderFilesLayout->addWidget(folderListPanel, 1);
    folderStatusBar = makeStatusBar("StatusBar2", 24, &folderStatusText, folderFilesPanel);
    folderFilesLayout->addWidget(folderStatusBar);

    auto* folderListLayout = new QGridLayout(folderListPanel);
    folderListLayout->setContentsMargins(0, 0, 0, 0);
    folderListLayout->setSpacing(0);

    filterBar = named(new QWidget(folderListPanel), "Panel10");
    filterBar->setFixedHeight(Scale(25));
    filterLabel = label(filterBar, "Label8", tr("Filter:"), 8, 2);
    filterEdit = placed(named(new QLineEdit(QStringLiteral("*.jpg"), filterBar), "filterEdit"), 40,
                        0, 105, 21);
    refreshButton =
        placed(named(new QPushButton(tr("Refresh"), filterBar), "Button3"), 152, 0, 57, 25);
    // Spans both columns of the grid; only the list's row is divided, with the list in column 0
    // and the narrow button bar in column 1.
    folderListLayout->addWidget(filterBar, 0, 0, 1, 2);
    allKindsCheckBox =
        named(new QCheckBox(tr("All photos and videos"), folderListPanel), "allKindsCheckBox");
    subfoldersCheckBox =
        named(new QCheckBox(tr("Include subfolders"), folderListPanel), "subfoldersCheckBox");
    // One above the other: side by side they would widen the pane past its designed width.
    auto* listingBoxes = new QVBoxLayout;
    listingBoxes->setSpacing(0);
    listingBoxes->addWidget(allKindsCheckBox);
    listingBoxes->addWidget(subfoldersCheckBox);
    folderListLayout->addLayout(listingBoxes, 1, 0, 1, 2);

    folderListView = reportList("folderListView", folderRows, folderListPanel);
    folderListLayout->addWidget(folderListView, 2, 0);

    addToQueueBar = toolBar("ToolBar1", folderListPanel);
    addToQueueBar->setOrientation(Qt::Vertical);
    queueSelectedButton =
        toolButton(addToQueueBar, "ToolButton1", QStringLiteral(">"),
                   tr("Add the selected images to 'Files to name' list"), QSize(19, 21));
    queueAllButton = toolButton(addToQueueBar, "ToolButton3", QStringLiteral(">>"),
                                tr("Add all images to 'Files to name' list"), QSize(19, 21));
    // Follows toolButton, which sets the hint that the keys are added to.
    AddShortcut(queueSelectedButton, QKeySequence(Qt::CTRL | Qt::Key_Right));
    AddShortcut(queueAllButton, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right));
    // The designed 19 pixels leave no room for the bar's own margins round the buttons.
    Sized([this] { addToQueueBar->setFixedWidth(addToQueueBar->sizeHint().width()); });
    folderListLayout->addWidget(addToQueueBar, 2, 1);
    // The list's row and column take the spare room, so the filter and boxes keep their height and
    // the button bar its width.
    folderListLayout->setRowStretch(2, 1);
    folderListLayout->setColumnStretch(0, 1);
    // Selects a folder in the tree, so the view and its model have to be in place by now.
    StartFolderTree(*this);
}

// Builds the middle pane. Two views stand on the one queue model: the visible list through a
// proxy, and a hidden list directly.
void MainWindow::BuildQueuePane()
{
    queuePane = named(new QWidget(queueWorkSplitter), "Panel6");
    queueWorkSplitter->addWidget(queuePane);
    auto* layout = column(queuePane);

    queueTabs = named(new QTabWidget(queuePane), "PageControl2");
    queueTab = named(new QWidget, "TabSheet4");
    queueTabs->addTab(queueTab, tr("Files to rename"));
    layout->addWidget(queueTabs, 1);
    queueStatusBar = makeStatusBar("StatusBar4", 25, &queueStatusText, queuePane);
    layout->addWidget(queueStatusBar);

    auto* tab = column(queueTab);
    queueToolBar = toolBar("ToolBar2", queueTab);
    Sized([this] { queueToolBar->setFixedHeight(Scale(25)); });
    removeFromQueueButton =
        toolButton(queueToolBar, "ToolButton7", tr("Remove"),
                   tr("Remove the selected images from 'Files to name' list"), QSize(47, 21));
    clearQueueButton = toolButton(queueToolBar, "ToolButton8", tr("Clear"),
                                  tr("Clear 'Files to name' list"), QSize(47, 21));
    sortByDateButton =
        toolButton(queueToolBar, "sortByDateButton", tr("By date"),
                   tr("Order the queue by the date each picture was taken"), QSize(47, 21));
    tab->addWidget(queueToolBar);
    // The visible list shows the queue through this proxy, so an index taken from queueView
    // belongs to the proxy and must be mapped to the source before it is used with `queue`.
    auto* shown = new QueueColumns(this);
    shown->setSourceModel(queue);
    queueView = reportList("readyListView", shown, queueTab);
    tab->addWidget(queueView, 1);

    queueSourceList = named(new QListView(queueTab), "readyListBox");
    queueSourceList->setModel(queue);
    // Must follow setModel, since QListView ignores a column its model does not have.
    queueSourceList->setModelColumn(QueueModel::SourcePathColumn);
    // It is in no layout either, so it takes no room in the tab.
    queueSourceList->hide();
}

// Builds the right pane: the tabs, and below them a strip with the progress bar and the three run
// buttons, which stays in view whichever tab is open.
void MainWindow::BuildWorkPane()
{
    workPane = named(new QWidget(queueWorkSplitter), "Panel5");
    queueWorkSplitter->addWidget(workPane);
    auto* layout = column(workPane);
    workTabs = named(new QTabWidget(workPane), "PageControl1");
    layout->addWidget(workTabs, 1);

    runControls = named(new QWidget(workPane), "Panel7");
    Sized([this] { runControls->setFixedHeight(Scale(66)); });
    layout->addWidget(runControls);
    progressPanel = placed(named(new QWidget(runControls), "Panel8"), 0, 0, 0, 9);
    progressBar = named(new QProgressBar(progressPanel), "ProgressBar1");
    // Shows the value and the maximum, for example "3 of 12".
    progressBar->setFormat(tr("%v of %m"));
    // Empty, with no text, until work is done.
    progressBar->reset();
    column(progressPanel)->addWidget(progressBar);
    // This layout manages the progress panel alone. The buttons are left out of it on purpose and
    // keep the places their sizing steps give them, from y 24 to 57 in a strip 66 high.
    auto* strip = column(runControls);
    strip->addWidget(progressPanel);
    strip->addStretch(1);
    // Must come after the step from placed, which clears the minimum size and sets a height of 9;
    // run the other way round, the minimum that fixes the height would be lost.
    Sized([this] { progressPanel->setFixedHeight(Scale(16)); });
    previewButton =
        placed(named(new QPushButton(tr("&Preview"), runControls), "previewButton"), 8, 24, 97, 33);
    renameButton =
        placed(named(new QPushButton(tr("&Rename"), runControls), "renameButton"), 112, 24, 97, 33);
    cancelButton =
        placed(named(new QPushButton(tr("&Cancel"), runControls), "cancelButton"), 216, 24, 97, 33);
    // The queue has just been made and no job is running, so there is nothing yet to preview,
    // rename or cancel.
    previewButton->setEnabled(false);
    renameButton->setEnabled(false);
    cancelButton->setEnabled(false);

    // The order of these calls is the order of the tabs, and this page has to come first for the
    // index 0 chosen below to open it.
    BuildRenameOption();
    previewOutputTab = named(new QWidget, "TabSheet6");
    outputListBox = named(new OutputListBox(previewOutputTab), "outputListBox");
    column(previewOutputTab)->addWidget(outputListBox);
    workTabs->addTab(previewOutputTab, tr("Preview Output"));
    BuildViewAndLog();
    workTabs->setCurrentIndex(0);
}

// Builds the page of naming choices with controls at fixed places and no layout. Steps registered
// along the way correct those places for the real width of the texts, and the page's own minimum
// size is worked out from the result at the end.
void MainWindow::BuildRenameOption()
{
    renameOptionTab = named(new QWidget, "TabSheet1");
    // A window made smaller than its designed size scrolls the page rather than hiding its
    // lower controls or growing past a small screen.
    auto* scroller = named(new QScrollArea, "renameOptionScroller");
    scroller->setFrameShape(QFrame::NoFrame);
    // The page fills the visible area but does not go below its minimum size, which
    // MakeRoomForChildren sets; below that the scroll bars appear.
    scroller->setWidgetResizable(true);
    scroller->setWidget(renameOptionTab);
    workTabs->addTab(scroller, tr("Rename Option"));
    scroller->setAccessibleName(tr("Rename Option"));
    QWidget* t = renameOptionTab;

    prefixLabel = label(t, "Label1", tr("Prefix"), 8, 8);
    prefixEdit = placed(named(new QLineEdit(t), "Edit2"), 40, 8, 185, 21);
    addDateCheck =
        placed(named(new QCheckBox(tr("Add the file date"), t), "CheckBox1"), 40, 32, 97, 17);
    dashSeparatorCheck =
        placed(named(new QCheckBox(tr("Add char '-'"), t), "CheckBox2"), 144, 32, 89, 17);
    underscoreSeparatorCheck =
        placed(named(new QCheckBox(tr("Add char '_'"), t), "CheckBox4"), 144, 48, 89, 17);
    startLabel = label(t, "Label2", tr("Start"), 8, 72);
    incrementLabel = label(t, "Label3", tr("Increament"), 8, 104);
    digitsLabel = label(t, "Label4", tr("Mni Digital"), 8, 136);
    // Makes a number field that starts at 1 and accepts 1 to `max`. The three share a column and
    // differ in height on the page and in limit.
    auto spin = [t](const char* name, int y, int max) {
        auto* s = placed(named(new SpinEdit(t), name), 72, y, 73, 22);
        s->setRange(1, max);
        s->setValue(1);
        return s;
    };
    startSpin = spin("SpinEdit1", 72, 1000);
    incrementSpin = spin("SpinEdit2", 104, 1000);
    digitsSpin = spin("SpinEdit3", 136, 5);
    auto part = [t](const char* name, const QString& caption, int y) {
        return placed(named(new QCheckBox(caption, t), name), 168, y, 97, 17);
    };
    timeCheckBox = part("timeCheckBox", tr("Add the time"), 72);
    cameraCheckBox = part("cameraCheckBox", tr("Add the camera"), 96);
    keepNameCheckBox = part("keepNameCheckBox", tr("Keep the old name"), 120);
    // Relies on the placed and label steps registered above having just put these controls back at
    // their designed places, and widens or shifts them from there.
    Sized([this] {
        // In this font a label can reach its field's designed place; keep a gap after it.
        const int labelGap = Scale(6);
        // With a scale of 1, a prefix label from 8 to 44 pushes the field from 40 to 50. A shorter
        // label leaves it at 40.
        prefixEdit->move(std::max(prefixEdit->x(), prefixLabel->geometry().right() + 1 + labelGap),
                         prefixEdit->y());
        // The widest of the three labels decides for all the fields, so they stay in line: if it
        // ends at 78, each field starts at 84 instead of 72.
        int spinColumn = Scale(72);
        for (const QLabel* l : {startLabel, incrementLabel, digitsLabel})
            spinColumn = std::max(spinColumn, l->geometry().right() + 1 + labelGap);
        for (SpinEdit* s : {startSpin, incrementSpin, digitsSpin})
            s->move(spinColumn, s->y());
        // The designed widths were made for another font; let the texts show whole, and keep
        // the character boxes clear of the date box.
        for (QCheckBox* box : {addDateCheck, dashSeparatorCheck, underscoreSeparatorCheck})
            box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
        // Uses the date box's width as just corrected. At its designed 97 pixels its last pixel is
        // 136, and 8 more gives 144, the designed column; at 120 pixels the column moves to 167.
        const int charColumn =
            std::max(dashSeparatorCheck->x(), addDateCheck->geometry().right() + Scale(8));
        dashSeparatorCheck->move(charColumn, dashSeparatorCheck->y());
        underscoreSeparatorCheck->move(charColumn, underscoreSeparatorCheck->y());
        // Comes after the number fields have moved. In their designed column they end at 144, so
        // 168 stands; moved to 100 they end at 172 and the boxes start at 180.
        const int partColumn = std::max(Scale(168), startSpin->geometry().right() + Scale(8));
        for (QCheckBox* box : {timeCheckBox, cameraCheckBox, keepNameCheckBox}) {
            box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
            box->move(partColumn, box->y());
        }
    });

    // The labels inside are placed relative to this box, not to the page.
    examplesBox =
        placed(named(new QGroupBox(tr("Renamed Example"), t), "GroupBox1"), 8, 160, 233, 73);
    firstExampleLabel = placed(named(new QLabel(examplesBox), "Label5"), 16, 16, 210, 16);
    secondExampleLabel = placed(named(new QLabel(examplesBox), "Label6"), 16, 32, 210, 16);
    thirdExampleLabel = placed(named(new QLabel(examplesBox), "Label7"), 16, 48, 210, 16);
    // The examples show the user's prefix, which may look like markup.
    for (QLabel* example : {firstExampleLabel, secondExampleLabel, thirdExampleLabel})
        example->setTextFormat(Qt::PlainText);

    // The two buttons have the same parent, and Qt lets only one of such a group be checked at a
    // time.
    renameInPlaceRadio = placed(
        named(new QRadioButton(tr("Rename original files"), t), "RadioButton2"), 8, 240, 153, 17);
    copyToFolderRadio = placed(
        named(new QRadioButton(tr("Rename && copy files to new directory"), t), "RadioButton3"), 8,
        264, 209, 17);
    // The designed width is a minimum: a caption that needs more in the current font widens its
    // button.
    Sized([this] {
        for (QRadioButton* r : {renameInPlaceRadio, copyToFolderRadio})
            r->resize(std::max(r->width(), r->sizeHint().width()), r->height());
    });
    // Agrees with the output folder box being hidden below. Nothing is connected yet, so no
    // handler runs to bring the two in line.
    renameInPlaceRadio->setChecked(true);

    outputFolderBox = placed(named(new QGroupBox(t), "GroupBox2"), 8, 280, 233, 73);
    outputFolderEdit =
        placed(named(new QLineEdit(QStringLiteral("c:\\quentora\\"), outputFolderBox), "Edit3"), 16,
               16, 161, 21);
    chooseOutputFolderButton = placed(
        named(new QPushButton(QStringLiteral(".."), outputFolderBox), "Button2"), 184, 16, 33, 25);
    openOutputFolderButton =
        placed(named(new QPushButton(tr("Lauch the output directory"), outputFolderBox), "Button1"),
               16, 40, 153, 25);
    outputFolderBox->hide();
    // Comes before the same call for the page, because a larger minimum makes this box grow and
    // the page has to count its new size.
    MakeRoomForChildren(outputFolderBox, 8);
    // Called here so that its controls exist before the page is measured and the tab order is set.
    BuildNameRows();
    companionsCheckBox = placed(
        named(new QCheckBox(tr("Keep pairs and sidecars together"), t), "companionsCheckBox"), 8,
        448, 233, 17);
    Sized([this] {
        companionsCheckBox->resize(
            std::max(companionsCheckBox->width(), companionsCheckBox->sizeHint().width()),
            companionsCheckBox->height());
    });
    // Has to be the last step for this page. With a scale of 1 the lowest control starts at 448
    // and is 17 high, so the page needs 473 pixels in height.
    MakeRoomForChildren(t, 8);

    // Each call puts its second control right after its first, so the chain is built from front to
    // back, and a new control needs both its neighbours' lines changed. Qt orders only controls of
    // one window, which these are since the page was put into the tabs above.
    QWidget::setTabOrder(prefixEdit, addDateCheck);
    QWidget::setTabOrder(addDateCheck, dashSeparatorCheck);
    QWidget::setTabOrder(dashSeparatorCheck, startSpin);
    QWidget::setTabOrder(startSpin, incrementSpin);
    QWidget::setTabOrder(incrementSpin, digitsSpin);
    QWidget::setTabOrder(digitsSpin, timeCheckBox);
    QWidget::setTabOrder(timeCheckBox, cameraCheckBox);
    QWidget::setTabOrder(cameraCheckBox, keepNameCheckBox);
    QWidget::setTabOrder(keepNameCheckBox, outputFolderEdit);
    QWidget::setTabOrder(outputFolderEdit, chooseOutputFolderButton);
    QWidget::setTabOrder(chooseOutputFolderButton, openOutputFolderButton);
    QWidget::setTabOrder(openOutputFolderButton, renameInPlaceRadio);
    QWidget::setTabOrder(renameInPlaceRadio, copyToFolderRadio);
    QWidget::setTabOrder(copyToFolderRadio, underscoreSeparatorCheck);
    QWidget::setTabOrder(underscoreSeparatorCheck, countComboBox);
    QWidget::setTabOrder(countComboBox, clockEdit);
    QWidget::setTabOrder(clockEdit, schemeComboBox);
    QWidget::setTabOrder(schemeComboBox, saveSchemeButton);
    QWidget::setTabOrder(saveSchemeButton, deleteSchemeButton);
    QWidget::setTabOrder(deleteSchemeButton, companionsCheckBox);
}

// Adds the rows for counting, the camera clock and the saved schemes to the page BuildRenameOption
// has made. It must run within that method, which supplies renameOptionTab and uses these controls
// in its tab order.
void MainWindow::BuildNameRows()
{
    QWidget* t = renameOptionTab;
    countLabel = label(t, "countLabel", tr("Count"), 8, 364);
    countComboBox = placed(named(new QComboBox(t), "countComboBox"), 112, 360, 121, 21);
    // In the order of CountMode.
    countComboBox->addItems({tr("in one run"), tr("each day anew"), tr("each folder anew")});
    clockLabel = label(t, "clockLabel", tr("Camera clock off by"), 8, 390);
    clockEdit = placed(named(new QLineEdit(t), "clockEdit"), 112, 386, 73, 21);
    clockEdit->setPlaceholderText(QStringLiteral("+h:mm"));
    clockEdit->setToolTip(tr("Time to add to every capture time, as +h:mm or -h:mm"));
    schemeLabel = label(t, "schemeLabel", tr("Scheme"), 8, 418);
    schemeComboBox = placed(named(new QComboBox(t), "schemeComboBox"), 112, 414, 105, 21);
    saveSchemeButton =
        placed(named(new QPushButton(tr("Save…"), t), "saveSchemeButton"), 221, 412, 49, 25);
    deleteSchemeButton =
        placed(named(new QPushButton(tr("Delete"), t), "deleteSchemeButton"), 274, 412, 49, 25);
    // The scheme box is still empty, so there is nothing to delete.
    deleteSchemeButton->setEnabled(false);
    // Moves the fields to one column, then sets the two buttons one after the other behind the
    // scheme box. Each reads the place just given to the control before it, so the order of the
    // moves matters.
    Sized([this] {
        // The fields start after the longest of their labels, in any font.
        int fieldColumn = Scale(112);
        for (const QLabel* l : {countLabel, clockLabel, schemeLabel})
            fieldColumn = std::max(fieldColumn, l->geometry().right() + 1 + Scale(6));
        countComboBox->resize(std::max(countComboBox->width(), countComboBox->sizeHint().width()),
                              countComboBox->height());
        for (QWidget* field :
             {static_cast<QWidget*>(countComboBox), static_cast<QWidget*>(clockEdit),
              static_cast<QWidget*>(schemeComboBox)})
            field->move(fieldColumn, field->y());
        // In the designed column the box ends at 217, so this button starts at 221 and the next at
        // 274. If the labels push the column to 130, they start at 239 and 292.
        saveSchemeButton->move(schemeComboBox->geometry().right() + 1 + Scale(4),
                               saveSchemeButton->y());
        deleteSchemeButton->move(saveSchemeButton->geometry().right() + 1 + Scale(4),
                                 deleteSchemeButton->y());
    });
}

// Builds the last two tabs, the picture and the error log, each a toolbar above a view that fills
// the rest of the page.
void MainWindow::BuildViewAndLog()
{
    viewTab = named(new QWidget, "TabSheet2");
    workTabs->addTab(viewTab, tr("View"));
    auto* view = column(viewTab);
    viewToolBar = toolBar("ToolBar3", viewTab);
    Sized([this] { viewToolBar->setFixedHeight(Scale(25)); });
    fullSizeButton = toolButton(viewToolBar, "ToolButton9", tr("Reset"),
                                tr("reset to original size"), QSize(46, 21));
    fitButton = toolButton(viewToolBar, "ToolButton11", tr("Fit"), tr("Auto fit to display window"),
                           QSize(46, 21));
    view->addWidget(viewToolBar);
    pictureFrame = named(new QFrame(viewTab), "Panel9");
    pictureFrame->setFrameShape(QFrame::Panel);
    pictureFrame->setFrameShadow(QFrame::Sunken);
    // The frame takes all the height the toolbar leaves, and the picture view fills the frame
    // through a layout of its own.
    view->addWidget(pictureFrame, 1);
    pictureView = named(new PictureView(pictureFrame), "ImageEnView1");
    column(pictureFrame)->addWidget(pictureView);
    // No picture has been chosen yet, so the empty frame shows until then.
    pictureView->hide();

    errorLogTab = named(new QWidget, "TabSheet3");
    workTabs->addTab(errorLogTab, tr("Error Log"));
    auto* log = column(errorLogTab);
    logToolBar = toolBar("ToolBar4", errorLogTab);
    Sized([this] { logToolBar->setFixedHeight(Scale(25)); });
    // The spaces round the caption are measured with it and so widen the button a little on both
    // sides.
    clearLogButton =
        toolButton(logToolBar, "ToolButton12", tr(" Clear "), tr("Clear log"), QSize(37, 21));
    // addSeparator returns an action and not a widget, so the name is set on that action.
    logToolBar->addSeparator()->setObjectName(QStringLiteral("ToolButton13"));
    clearLogBeforeRunCheck =
        named(new QCheckBox(tr("Clear log before rename"), logToolBar), "CheckBox3");
    // A minimum and not a fixed size, so that the caption can take more room in a wide font.
    Sized([this] { clearLogBeforeRunCheck->setMinimumSize(Scale(QSize(156, 21))); });
    logToolBar->addWidget(clearLogBeforeRunCheck);
    log->addWidget(logToolBar);
    logText = named(new QPlainTextEdit(errorLogTab), "logMemo");
    // Long lines wrap; a vertical bar shows when early lines pass out of view.
    logText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    logText->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    logText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    log->addWidget(logText, 1);
}
