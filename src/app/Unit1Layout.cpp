// Builds the main window's controls with their designed names, captions, hints and sizes.
#include "DesignScale.h"
#include "ErrorDisplay.h"
#include "HelpWindow.h"
#include "Named.h"
#include "SnapSplitter.h"
#include "SpinEdit.h"
#include "Unit1.h"
#include "WindowPlacement.h"
#include "app/FolderTreeModel.h"
#include "app/ListingHandlers.h"
#include "app/OutputListBox.h"
#include "catalogue/FolderModel.h"
#include "preview/ImageEnView.h"
#include "queue/QueueColumns.h"
#include "queue/QueueModel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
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
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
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
    // Run at once, because later steps read the geometry this one sets, then kept for the next
    // font change. Sizing points at the window's list only while BuildLayout runs, so a call at
    // any other time would go through a null pointer. The steps hold plain pointers to the
    // controls, which must therefore live as long as the list is used.
    step();
    Sizing->push_back(std::move(step));
}

// The width of a caption as drawn, its access-key marks left out.
int CaptionWidth(const QWidget* widget, const QString& caption)
{
    // On an ampersand the index moves on and the character after it is taken whatever it is:
    // "E&xit" gives "Exit" and "A && B" gives "A & B". A single ampersand at the very end adds
    // nothing.
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&x" shows x, "&&" one "&".
        if (caption.at(i) == u'&' && ++i == caption.size())
            break;
        shown += caption.at(i);
    }
    // Measured in the widget's current font, so a step that calls this again after a font change
    // gets the new width.
    return widget->fontMetrics().horizontalAdvance(shown);
}

// A vertical layout without margins or gaps. Giving the parent to the constructor installs the
// layout on it at once, so a widget can go through here only once.
QVBoxLayout* column(QWidget* parent)
{
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// The handle stays 3 pixels wide in any font; it is the 3 that BuildLayout subtracts for each
// splitter when it works out the pane widths.
QSplitter* splitter(Qt::Orientation orientation, const char* name, QWidget* parent)
{
    auto* s = named(new SnapSplitter(orientation, parent), name);
    s->setHandleWidth(3);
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

// The text is set here before a caller adds a shortcut, and the size is left to a step so that it
// follows the font.
QToolButton* toolButton(QToolBar* bar, const char* name, const QString& caption,
                        const QString& hint, QSize size)
{
    auto* b = named(new QToolButton(bar), name);
    b->setText(caption);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The designed width is a minimum: a caption that is wider in this font wins, while the height
    // follows the scale alone. The step keeps its own copy of the caption, so a later setText
    // would not change the width it works out.
    Sized([b, caption, size] {
        const QSize scaled = Scale(size);
        b->setFixedSize(std::max(scaled.width(), CaptionWidth(b, caption)), scaled.height());
    });
    bar->addWidget(b);
    return b;
}

// Hands the label back through `panel` and names it after the bar, so "StatusBar2" gets a label
// called "StatusBar2Panel".
QStatusBar* makeStatusBar(const char* name, int height, QLabel** panel, QWidget* parent)
{
    auto* bar = named(new QStatusBar(parent), name);
    bar->setSizeGripEnabled(false);
    Sized([bar, height] { bar->setFixedHeight(Scale(height)); });
    *panel = new QLabel(bar);
    (*panel)->setObjectName(QString::fromLatin1(name) + QLatin1String("Panel"));
    // A widget added this way gives way to a temporary showMessage and returns when the message is
    // cleared. The stretch of 1 lets it fill the bar.
    bar->addWidget(*panel, 1);
    return bar;
}

// The report-style list shared by the folder list and the queue.
QTreeView* reportList(const char* name, QAbstractItemModel* model, QWidget* parent)
{
    auto* view = named(new QTreeView(parent), name);
    view->setModel(model);
    // These two settings make the tree view behave as a flat list.
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    // Lets the view take one row's height for all rows instead of measuring each, which matters in
    // a folder with many files.
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->header()->setStretchLastSection(false);
    // The column widths are not set through Sized: a repeated step would throw away the widths the
    // user dragged. FollowDesktopFont multiplies the current ones instead.
    view->header()->setDefaultSectionSize(Scale(50));
    view->header()->setSectionsMovable(false);
    for (int c = 0; c < ListRowModel::ColumnCount; ++c)
        view->setColumnWidth(c, Scale(50));
    return view;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y)
{
    auto* l = named(new QLabel(text, parent), name);
    // The label takes the size of its text after the move, so its right edge is final when the
    // later step in BuildRenameOption reads it to keep the fields clear.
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
    // The geometry is set afresh from the designed numbers on each run, so a width grown for one
    // font does not carry over to the next. The widget is returned with its own type, so the call
    // can wrap its creation.
    Sized([widget, x, y, w, h] {
        // A minimum left by an earlier font would keep the control from its designed size.
        widget->setMinimumSize(0, 0);
        widget->setGeometry(Scale(x), Scale(y), Scale(w), Scale(h));
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            // The caption gets 12 designed pixels of room. The button is only widened: a short
            // caption leaves it at the designed width.
            const int needed = CaptionWidth(button, button->text()) + Scale(12);
            button->resize(std::max(button->width(), needed), button->height());
        }
    });
    return widget;
}

// Room for every child, hidden ones included, and a margin.
void MakeRoomForChildren(QWidget* parent, int margin)
{
    // Must be called after the steps that place the children, since it reads their geometry as it
    // stands. The rectangle starts out null, which the union ignores.
    Sized([parent, margin] {
        QRect all;
        for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            all |= child->geometry();
        // QRect's right() and bottom() name the last pixel inside, hence the + 1. At a factor of
        // 1, Button1 in GroupBox2 has top 40 and height 25, so bottom() is 64; 64 + 1 + 8 gives
        // 73, the designed height of that box.
        parent->setMinimumSize(all.right() + 1 + Scale(margin), all.bottom() + 1 + Scale(margin));
    });
}

// Makes the sizes of `widths` grow or shrink by `ratio`, keeping what the user arranged.
QList<int> Scaled(QList<int> widths, double ratio)
{
    // The list came in by value, so the caller's stays as it was. Each width is rounded by itself,
    // halves upwards: 50 at a ratio of 1.25 is 62.5 and becomes 63. A collapsed pane's 0 stays 0.
    for (int& width : widths)
        width = int(std::lround(width * ratio));
    return widths;
}

// A hint with the shortcut that does the same.
void AddShortcut(QToolButton* button, const QKeySequence& keys)
{
    // Has to come after the button's text is set, because setText replaces the shortcut with the
    // one its caption asks for. The hint is extended in place, so a second call would append a
    // second shortcut to it.
    button->setShortcut(keys);
    button->setToolTip(button->toolTip() + QStringLiteral(" (") +
                       keys.toString(QKeySequence::NativeText) + QLatin1Char(')'));
}

} // namespace

// The order matters throughout: the font is set before the scale is taken from it, the scale
// before any control is sized, and the models before the panes whose views show them.
void TForm1::BuildLayout()
{
    setWindowTitle(QStringLiteral("Quentora"));
    // The designed font is 11 pixels high; a larger desktop font grows the fixed places with it.
    setFont(WindowFont(font()));
    Scale = DesignScale(font());
    Sizing = &sizing_;
    resize(Scale(QSize(847, 656)));
    // Without a primary screen the window keeps the size just set and is placed by the system.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(WindowPlacement(size(), screen->availableGeometry(), UsualWindowFrame));

    folderTree = new FolderTreeModel(this);
    folderRows = new FolderModel(this);
    queue = new QueueModel(this);

    BuildMenu();

    Splitter2 = splitter(Qt::Horizontal, "Splitter2", this);
    setCentralWidget(Splitter2);
    BuildFolderPane();
    Panel4 = named(new QWidget(Splitter2), "Panel4");
    Splitter2->addWidget(Panel4);
    Splitter3 = splitter(Qt::Horizontal, "Splitter3", Panel4);
    column(Panel4)->addWidget(Splitter3);
    BuildQueuePane();
    BuildWorkPane();

    // Both panes must be in the splitter by now, as a stretch factor is set by index. The 0 and 1
    // send the extra width of a growing window to the right-hand side.
    Splitter2->setStretchFactor(0, 0);
    Splitter2->setStretchFactor(1, 1);
    // The designed 847 pixels split into 217, a 3-pixel handle and 627; the inner splitter then
    // divides those 627 into 201, another 3 and 423.
    Splitter2->setSizes({Scale(217), Scale(847 - 217 - 3)});
    Splitter3->setStretchFactor(0, 0);
    Splitter3->setStretchFactor(1, 1);
    Splitter3->setSizes({Scale(201), Scale(847 - 217 - 201 - 6)});
    // An explicit minimum takes the place of the one Qt derives from the contents, so a pane can
    // be dragged down to SnapSize even when its controls would ask for more. The cast only gives
    // the list a single element type.
    for (QWidget* pane : {Panel1, Panel6, static_cast<QWidget*>(PageControl3)})
        pane->setMinimumSize(SnapSplitter::SnapSize, SnapSplitter::SnapSize);

    // Only the interval is set here; nothing in the layout starts the timer.
    logTimer = named(new QTimer(this), "logTimer");
    logTimer->setInterval(300);
    Sizing = nullptr;
}

// Rescales the open window in a fixed order: record the user's arrangement, switch font and scale,
// rerun the sizing steps, grow the window, then put the arrangement back in proportion.
void TForm1::FollowDesktopFont()
{
    const QFont font = WindowFont(QApplication::font());
    // If the resulting font is the same, nothing is touched and no sizes go through rounding
    // again.
    if (font == this->font())
        return;
    // What the user arranged, taken before the new sizes move it.
    const std::array<QSplitter*, 3> splitters{Splitter1, Splitter2, Splitter3};
    const std::array<QTreeView*, 2> lists{folderListView, readyListView};
    std::array<QList<int>, 3> panes;
    std::array<QList<int>, 2> columns;
    for (size_t i = 0; i < splitters.size(); ++i)
        panes[i] = splitters[i]->sizes();
    for (size_t i = 0; i < lists.size(); ++i)
        for (int c = 0; c < ListRowModel::ColumnCount; ++c)
            columns[i].append(lists[i]->columnWidth(c));
    // Taken while the window still has the old font; after setFont it would equal the new factor
    // and the ratio below would be 1.
    const double before = DesignScale(this->font()).factor();

    setFont(font);
    // The font and the scale both have to be new before the steps run, because the steps measure
    // captions in the one and multiply by the other. They run in build order, since some read what
    // earlier ones placed.
    Scale = DesignScale(font);
    for (const auto& step : sizing_)
        step();
    // The window grows to the designed size in the new font, as far as the screen has room.
    QSize grown = size().expandedTo(Scale(QSize(847, 656)));
    if (const QScreen* s = screen())
        grown = grown.boundedTo(s->availableGeometry().marginsRemoved(UsualWindowFrame).size());
    // The last expandedTo keeps the window from shrinking. If the new design asks for a width of
    // 1100 and the screen has room for 1000, a window 900 wide grows to 1000, while one already
    // 1050 wide stays at 1050.
    resize(grown.expandedTo(size()));
    // Panes and columns keep the proportions the user gave them.
    const double ratio = Scale.factor() / before;
    // Comes after the resize, which would otherwise share out the new space itself. If the sizes
    // do not add up to the splitter's length, Qt distributes the difference by their relative
    // weight, so the proportions hold.
    for (size_t i = 0; i < splitters.size(); ++i)
        splitters[i]->setSizes(Scaled(panes[i], ratio));
    for (size_t i = 0; i < lists.size(); ++i) {
        const QList<int> widths = Scaled(columns[i], ratio);
        for (int c = 0; c < ListRowModel::ColumnCount; ++c)
            lists[i]->setColumnWidth(c, widths.at(c));
    }
}

bool TForm1::event(QEvent* event)
{
    // The guard keeps an exception out of Qt's event delivery, and the base class receives the
    // event in either case.
    if (event->type() == QEvent::ApplicationFontChange)
        RunGuarded(this, [this] { FollowDesktopFont(); });
    return QMainWindow::event(event);
}

void TForm1::BuildMenu()
{
    MainMenu1 = named(new QMenuBar(this), "MainMenu1");
    setMenuBar(MainMenu1);
    d1 = named(MainMenu1->addMenu(QStringLiteral("&File")), "d1");
    // No shortcut of its own: Ctrl+Z stays the text fields' undo.
    UndoRename1 = named(d1->addAction(QStringLiteral("&Undo Last Rename")), "UndoRename1");
    // Stays disabled until UpdateUndoItem finds that a kept run can be undone.
    UndoRename1->setEnabled(false);
    Exit1 = named(d1->addAction(QStringLiteral("E&xit")), "Exit1");
    // Takes the platform's own key for quitting, where it has one.
    Exit1->setShortcut(QKeySequence::Quit);
    Help1 = named(MainMenu1->addMenu(QStringLiteral("&Help")), "Help1");
    Content1 = named(Help1->addAction(QStringLiteral("&Content")), "Content1");
    N1 = named(Help1->addSeparator(), "N1");
    About1 = named(Help1->addAction(QStringLiteral("&About")), "About1");
}

// The pane is a vertical splitter with the folder tree above and the file list below. The lower
// part is a grid: the filter row spans both columns, and under it the list stands beside a narrow
// vertical tool bar.
void TForm1::BuildFolderPane()
{
    Panel1 = named(new QWidget(Splitter2), "Panel1");
    Splitter2->addWidget(Panel1);
    Splitter1 = splitter(Qt::Vertical, "Splitter1", Panel1);
    column(Panel1)->addWidget(Splitter1);

    PageControl3 = named(new QTabWidget(Splitter1), "PageControl3");
    // Made without a parent, because addTab takes the page over and the tab widget owns it from
    // then on. The other pages are made the same way.
    TabSheet5 = named(new QWidget, "TabSheet5");
    PageControl3->addTab(TabSheet5, QStringLiteral("Directory && Files"));
    OrtusShellTreeView1 = named(new QTreeView(TabSheet5), "OrtusShellTreeView1");
    OrtusShellTreeView1->setModel(folderTree);
    OrtusShellTreeView1->setHeaderHidden(true);
    OrtusShellTreeView1->setIndentation(19);
    OrtusShellTreeView1->setFocusPolicy(Qt::StrongFocus);
    column(TabSheet5)->addWidget(OrtusShellTreeView1);
    Splitter1->addWidget(PageControl3);

    Panel2 = named(new QFrame(Splitter1), "Panel2");
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setFrameShadow(QFrame::Raised);
    Splitter1->addWidget(Panel2);
    Splitter1->setSizes({Scale(185), Scale(400)});
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    auto* panel2Layout = column(Panel2);

    Panel3 = named(new QWidget(Panel2), "Panel3");
    panel2Layout->addWidget(Panel3, 1);
    StatusBar2 = makeStatusBar("StatusBar2", 24, &StatusBar2Panel, Panel2);
    panel2Layout->addWidget(StatusBar2);

    auto* panel3Layout = new QGridLayout(Panel3);
    panel3Layout->setContentsMargins(0, 0, 0, 0);
    panel3Layout->setSpacing(0);

    Panel10 = named(new QWidget(Panel3), "Panel10");
    // Set once and not through Sized, so a height given to the row later is not overwritten when
    // the font changes.
    Panel10->setFixedHeight(Scale(25));
    Label8 = label(Panel10, "Label8", QStringLiteral("Filter:"), 8, 2);
    filterEdit = placed(named(new QLineEdit(QStringLiteral("*.jpg"), Panel10), "filterEdit"), 40, 0,
                        105, 21);
    Button3 = placed(named(new QPushButton(QStringLiteral("Refresh"), Panel10), "Button3"), 152, 0,
                     57, 25);
    panel3Layout->addWidget(Panel10, 0, 0, 1, 2);

    folderListView = reportList("folderListView", folderRows, Panel3);
    panel3Layout->addWidget(folderListView, 1, 0);

    ToolBar1 = toolBar("ToolBar1", Panel3);
    ToolBar1->setOrientation(Qt::Vertical);
    ToolButton1 = toolButton(ToolBar1, "ToolButton1", QStringLiteral(">"),
                             QStringLiteral("Add the selected images to 'Files to name' list"),
                             QSize(19, 21));
    ToolButton3 =
        toolButton(ToolBar1, "ToolButton3", QStringLiteral(">>"),
                   QStringLiteral("Add all images to 'Files to name' list"), QSize(19, 21));
    AddShortcut(ToolButton1, QKeySequence(Qt::CTRL | Qt::Key_Right));
    AddShortcut(ToolButton3, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right));
    // The designed 19 pixels leave no room for the bar's own margins round the buttons.
    Sized([this] { ToolBar1->setFixedWidth(ToolBar1->sizeHint().width()); });
    panel3Layout->addWidget(ToolBar1, 1, 1);
    // The list's row and column take all the spare space, so the filter row and the tool bar keep
    // their own sizes.
    panel3Layout->setRowStretch(1, 1);
    panel3Layout->setColumnStretch(0, 1);
    // Called once the tree, the list and their models exist. The queue and work panes are not
    // built yet, so their controls are still null at this point.
    StartFolderTree(*this);
}

void TForm1::BuildQueuePane()
{
    Panel6 = named(new QWidget(Splitter3), "Panel6");
    Splitter3->addWidget(Panel6);
    auto* layout = column(Panel6);

    PageControl2 = named(new QTabWidget(Panel6), "PageControl2");
    TabSheet4 = named(new QWidget, "TabSheet4");
    PageControl2->addTab(TabSheet4, QStringLiteral("Files to rename"));
    layout->addWidget(PageControl2, 1);
    StatusBar4 = makeStatusBar("StatusBar4", 25, &StatusBar4Panel, Panel6);
    layout->addWidget(StatusBar4);

    auto* tab = column(TabSheet4);
    ToolBar2 = toolBar("ToolBar2", TabSheet4);
    Sized([this] { ToolBar2->setFixedHeight(Scale(25)); });
    ToolButton7 = toolButton(ToolBar2, "ToolButton7", QStringLiteral("Remove"),
                             QStringLiteral("Remove the selected images from 'Files to name' list"),
                             QSize(47, 21));
    ToolButton8 = toolButton(ToolBar2, "ToolButton8", QStringLiteral("Clear"),
                             QStringLiteral("Clear 'Files to name' list"), QSize(47, 21));
    sortByDateButton = toolButton(
        ToolBar2, "sortByDateButton", QStringLiteral("By date"),
        QStringLiteral("Order the queue by the date each picture was taken"), QSize(47, 21));
    tab->addWidget(ToolBar2);
    // The visible list shows the queue through this proxy. An index taken from readyListView
    // therefore belongs to the proxy and must be mapped to its source before it is used on the
    // queue.
    auto* shown = new QueueColumns(this);
    shown->setSourceModel(queue);
    readyListView = reportList("readyListView", shown, TabSheet4);
    tab->addWidget(readyListView, 1);

    readyListBox = named(new QListView(TabSheet4), "readyListBox");
    // The model goes in first, because setModelColumn ignores a column that the current model does
    // not have.
    readyListBox->setModel(queue);
    readyListBox->setModelColumn(QueueModel::SourcePathColumn);
    // The list is a child of the page but in no layout, so without this it would be drawn on top
    // of the page.
    readyListBox->hide();
}

void TForm1::BuildWorkPane()
{
    Panel5 = named(new QWidget(Splitter3), "Panel5");
    Splitter3->addWidget(Panel5);
    auto* layout = column(Panel5);
    PageControl1 = named(new QTabWidget(Panel5), "PageControl1");
    layout->addWidget(PageControl1, 1);

    Panel7 = named(new QWidget(Panel5), "Panel7");
    Sized([this] { Panel7->setFixedHeight(Scale(66)); });
    layout->addWidget(Panel7);
    // The width of 0 and the height of 9 do not last: the layout of Panel7 stretches the strip
    // across the pane, and the later step fixes its height at 16 designed pixels.
    Panel8 = placed(named(new QWidget(Panel7), "Panel8"), 0, 0, 0, 9);
    ProgressBar1 = named(new QProgressBar(Panel8), "ProgressBar1");
    ProgressBar1->setFormat(QStringLiteral("%v of %m"));
    // Empty, with no text, until work is done.
    ProgressBar1->reset();
    column(Panel8)->addWidget(ProgressBar1);
    auto* strip = column(Panel7);
    strip->addWidget(Panel8);
    strip->addStretch(1);
    Sized([this] { Panel8->setFixedHeight(Scale(16)); });
    // The three buttons are in no layout and stand below the strip: they start at 24 and end at
    // 57, inside the 66 designed pixels of Panel7.
    previewButton = placed(
        named(new QPushButton(QStringLiteral("&Preview"), Panel7), "previewButton"), 8, 24, 97, 33);
    renameButton = placed(named(new QPushButton(QStringLiteral("&Rename"), Panel7), "renameButton"),
                          112, 24, 97, 33);
    cancelButton = placed(named(new QPushButton(QStringLiteral("&Cancel"), Panel7), "cancelButton"),
                          216, 24, 97, 33);
    // The queue is still empty and no work is running, so there is nothing to preview, rename or
    // cancel.
    previewButton->setEnabled(false);
    renameButton->setEnabled(false);
    cancelButton->setEnabled(false);

    // The order of these calls is the order of the tabs: Rename Option, Preview Output, View,
    // Error Log. Index 0 below therefore opens on Rename Option.
    BuildRenameOption();
    TabSheet6 = named(new QWidget, "TabSheet6");
    outputListBox = named(new OutputListBox(TabSheet6), "outputListBox");
    column(TabSheet6)->addWidget(outputListBox);
    PageControl1->addTab(TabSheet6, QStringLiteral("Preview Output"));
    BuildViewAndLog();
    PageControl1->setCurrentIndex(0);
}

// This page has no layout. Each control is put at its designed place, and later steps move or
// widen those whose texts need more room, so a new control must be placed before the steps that
// read it.
void TForm1::BuildRenameOption()
{
    TabSheet1 = named(new QWidget, "TabSheet1");
    PageControl1->addTab(TabSheet1, QStringLiteral("Rename Option"));
    QWidget* t = TabSheet1;

    Label1 = label(t, "Label1", QStringLiteral("Prefix"), 8, 8);
    Edit2 = placed(named(new QLineEdit(t), "Edit2"), 40, 8, 185, 21);
    CheckBox1 = placed(named(new QCheckBox(QStringLiteral("Add the file date"), t), "CheckBox1"),
                       40, 32, 97, 17);
    CheckBox2 = placed(named(new QCheckBox(QStringLiteral("Add char '-'"), t), "CheckBox2"), 144,
                       32, 89, 17);
    CheckBox4 = placed(named(new QCheckBox(QStringLiteral("Add char '_'"), t), "CheckBox4"), 144,
                       48, 89, 17);
    Label2 = label(t, "Label2", QStringLiteral("Start"), 8, 72);
    Label3 = label(t, "Label3", QStringLiteral("Increament"), 8, 104);
    Label4 = label(t, "Label4", QStringLiteral("Mni Digital"), 8, 136);
    // The range limits the arrows and the value left behind when the box loses focus. While the
    // user types, SpinEdit can still report a number above `max`, so a handler must not count on
    // the limit.
    auto spin = [t](const char* name, int y, int max) {
        auto* s = placed(named(new SpinEdit(t), name), 72, y, 73, 22);
        s->setRange(1, max);
        s->setValue(1);
        return s;
    };
    SpinEdit1 = spin("SpinEdit1", 72, 1000);
    SpinEdit2 = spin("SpinEdit2", 104, 1000);
    SpinEdit3 = spin("SpinEdit3", 136, 5);
    // On a font change the steps above have just put these controls back at their designed places,
    // so the shifts made here do not add up from one font to the next.
    Sized([this] {
        // In this font a label can reach its field's designed place; keep a gap after it.
        const int labelGap = Scale(6);
        Edit2->move(std::max(Edit2->x(), Label1->geometry().right() + 1 + labelGap), Edit2->y());
        int spinColumn = Scale(72);
        // The widest label decides one column for all three fields. At a factor of 1, a label at 8
        // that is 70 wide ends at 78, and 78 + 6 moves the fields from 72 to 84; a 50-wide one
        // needs only 64, so they stay at 72.
        for (const QLabel* l : {Label2, Label3, Label4})
            spinColumn = std::max(spinColumn, l->geometry().right() + 1 + labelGap);
        for (SpinEdit* s : {SpinEdit1, SpinEdit2, SpinEdit3})
            s->move(spinColumn, s->y());
        // The designed widths were made for another font; let the texts show whole, and keep
        // the character boxes clear of the date box.
        for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox4})
            box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
        // Read after the boxes have their final widths. At a factor of 1 and 97 wide, CheckBox1
        // has right() at 136, and 136 + 8 is the designed 144; grown to 120, it pushes both
        // character boxes to 167.
        const int charColumn = std::max(CheckBox2->x(), CheckBox1->geometry().right() + Scale(8));
        CheckBox2->move(charColumn, CheckBox2->y());
        CheckBox4->move(charColumn, CheckBox4->y());
    });

    GroupBox1 = placed(named(new QGroupBox(QStringLiteral("Renamed Example"), t), "GroupBox1"), 8,
                       160, 233, 73);
    Label5 = placed(named(new QLabel(GroupBox1), "Label5"), 16, 16, 210, 16);
    Label6 = placed(named(new QLabel(GroupBox1), "Label6"), 16, 32, 210, 16);
    Label7 = placed(named(new QLabel(GroupBox1), "Label7"), 16, 48, 210, 16);
    // The examples show the user's prefix, which may look like markup.
    for (QLabel* example : {Label5, Label6, Label7})
        example->setTextFormat(Qt::PlainText);

    RadioButton2 =
        placed(named(new QRadioButton(QStringLiteral("Rename original files"), t), "RadioButton2"),
               8, 240, 153, 17);
    RadioButton3 =
        placed(named(new QRadioButton(QStringLiteral("Rename && copy files to new directory"), t),
                     "RadioButton3"),
               8, 264, 209, 17);
    // The designed widths count as minimums here too, so a caption that is longer in this font is
    // not cut off.
    Sized([this] {
        for (QRadioButton* r : {RadioButton2, RadioButton3})
            r->resize(std::max(r->width(), r->sizeHint().width()), r->height());
    });
    // The two radio buttons share a parent, which is what makes them exclude each other; moving
    // one into a box of its own would let both be checked.
    RadioButton2->setChecked(true);

    GroupBox2 = placed(named(new QGroupBox(t), "GroupBox2"), 8, 280, 233, 73);
    Edit3 = placed(named(new QLineEdit(QStringLiteral("c:\\quentora\\"), GroupBox2), "Edit3"), 16,
                   16, 161, 21);
    Button2 =
        placed(named(new QPushButton(QStringLiteral(".."), GroupBox2), "Button2"), 184, 16, 33, 25);
    Button1 = placed(
        named(new QPushButton(QStringLiteral("Lauch the output directory"), GroupBox2), "Button1"),
        16, 40, 153, 25);
    GroupBox2->hide();
    // The inner box goes first: raising its minimum can enlarge it, and the page's step then
    // measures the enlarged box. The page's step counts the box although it is hidden, so showing
    // it later needs no new size.
    MakeRoomForChildren(GroupBox2, 8);
    MakeRoomForChildren(TabSheet1, 8);

    // Each call puts its second control right after its first, so the pairs form one chain and
    // have to stay in this order. CheckBox4 comes last, after the radio buttons. The fields of
    // GroupBox2 are passed over while that box is hidden.
    QWidget::setTabOrder(Edit2, CheckBox1);
    QWidget::setTabOrder(CheckBox1, CheckBox2);
    QWidget::setTabOrder(CheckBox2, SpinEdit1);
    QWidget::setTabOrder(SpinEdit1, SpinEdit2);
    QWidget::setTabOrder(SpinEdit2, SpinEdit3);
    QWidget::setTabOrder(SpinEdit3, Edit3);
    QWidget::setTabOrder(Edit3, Button2);
    QWidget::setTabOrder(Button2, Button1);
    QWidget::setTabOrder(Button1, RadioButton2);
    QWidget::setTabOrder(RadioButton2, RadioButton3);
    QWidget::setTabOrder(RadioButton3, CheckBox4);
}

void TForm1::BuildViewAndLog()
{
    TabSheet2 = named(new QWidget, "TabSheet2");
    PageControl1->addTab(TabSheet2, QStringLiteral("View"));
    auto* view = column(TabSheet2);
    ToolBar3 = toolBar("ToolBar3", TabSheet2);
    Sized([this] { ToolBar3->setFixedHeight(Scale(25)); });
    ToolButton9 = toolButton(ToolBar3, "ToolButton9", QStringLiteral("Reset"),
                             QStringLiteral("reset to original size"), QSize(46, 21));
    ToolButton11 = toolButton(ToolBar3, "ToolButton11", QStringLiteral("Fit"),
                              QStringLiteral("Auto fit to display window"), QSize(46, 21));
    view->addWidget(ToolBar3);
    Panel9 = named(new QFrame(TabSheet2), "Panel9");
    Panel9->setFrameShape(QFrame::Panel);
    Panel9->setFrameShadow(QFrame::Sunken);
    view->addWidget(Panel9, 1);
    ImageEnView1 = named(new ImageEnView(Panel9), "ImageEnView1");
    column(Panel9)->addWidget(ImageEnView1);
    // Hidden at first, so the View tab shows only the empty sunken frame.
    ImageEnView1->hide();

    TabSheet3 = named(new QWidget, "TabSheet3");
    PageControl1->addTab(TabSheet3, QStringLiteral("Error Log"));
    auto* log = column(TabSheet3);
    ToolBar4 = toolBar("ToolBar4", TabSheet3);
    Sized([this] { ToolBar4->setFixedHeight(Scale(25)); });
    // CaptionWidth counts the spaces round the word, so they give the text some room when the
    // caption decides the width.
    ToolButton12 = toolButton(ToolBar4, "ToolButton12", QStringLiteral(" Clear "),
                              QStringLiteral("Clear log"), QSize(37, 21));
    ToolBar4->addSeparator()->setObjectName(QStringLiteral("ToolButton13"));
    CheckBox3 =
        named(new QCheckBox(QStringLiteral("Clear log before rename"), ToolBar4), "CheckBox3");
    // A minimum rather than a fixed size, so the tool bar can still give the box more width if its
    // caption needs it.
    Sized([this] { CheckBox3->setMinimumSize(Scale(QSize(156, 21))); });
    ToolBar4->addWidget(CheckBox3);
    log->addWidget(ToolBar4);
    logMemo = named(new QPlainTextEdit(TabSheet3), "logMemo");
    // Long lines wrap; a vertical bar shows when early lines pass out of view.
    logMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    logMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    logMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    log->addWidget(logMemo, 1);
}
