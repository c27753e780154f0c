/*
 * Checks the window's folder tree against real folders: which nodes it shows, how choosing one
 * fills the file list, and how the tree follows folders that come and go on disk. Each test gets a
 * new window with a home folder of its own, and a temporary folder beside it. Children of a node
 * are read on demand, so the helpers that look a node up call fetchMore as the view does. The tree
 * hears of later changes with a delay; the QTRY checks repeat while events are processed, until
 * they hold or time runs out. Through such changes the selection, the file list and the scroll
 * position have to stay as they were.
 */
#include "TestSupport.h"
#include "app/FolderTreeModel.h"
#include "catalogue/FolderModel.h"

#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTreeView>

using testsupport::WindowFixture;
using testsupport::WriteFile;

class TestFolderTree : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startsAtHomeWithNothingListed();
    void selectFolderLists();
    void treeShowsFoldersOnlyHiddenIncluded();
    void rootKeepsItsSeparator();
    void followsFoldersMadeAndRemoved();
    void siblingsComingAndGoingKeepTheList();
    void manyChangesAtOnce_data();
    void manyChangesAtOnce();
    void folderShownTwiceFollowsDiskInBoth_data();
    void folderShownTwiceFollowsDiskInBoth();
    void unknownFolderChangesNothing();
    void clearedSelectionEmptiesList();
    void tooltipShowsPathAsPlainText();
    void selectedFolderStaysInView_data();
    void selectedFolderStaysInView();

private:
    MainWindow& form() const { return *fixture_->form; }
    QTreeView* tree() const { return form().folderTreeView; }
    QStringList childNames(const QString& folder) const;
    // The node reached from `from` through the named folders, each read as the view reads it
    // on expanding; invalid when one is not there.
    QModelIndex walk(QModelIndex from, const QStringList& names) const;
    QStringList childNames(const QModelIndex& parent) const;

    // The window under test and a folder outside its home. Both are made anew for each test
    // function and data row, and cleanup drops the window first.
    std::unique_ptr<WindowFixture> fixture_;
    std::unique_ptr<QTemporaryDir> dir_;
};

namespace {

// What a tooltip shows of its text: Qt reads a text that looks like markup as rich text.
QString ShownText(const QString& tip)
{
    // Reading a text as HTML drops its tags, resolves entities and joins runs of blanks. A path
    // put into a tooltip without escaping would therefore come back changed.
    return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}

} // namespace

QStringList TestFolderTree::childNames(const QString& folder) const
{
    // In Qt's models an invalid index stands for the root, so if the path were not found, the
    // names returned would be those of the top-level nodes and not an empty list.
    const QModelIndex parent = form().folderTree->indexOfPath(folder);
    form().folderTree->fetchMore(parent); // what the view does on expanding it
    QStringList names;
    for (int r = 0; r < form().folderTree->rowCount(parent); ++r)
        names.append(form().folderTree->index(r, 0, parent).data().toString());
    return names;
}

QModelIndex TestFolderTree::walk(QModelIndex from, const QStringList& names) const
{
    FolderTreeModel& tree = *form().folderTree;
    // The children of the starting node must be loaded before the first name can be looked for
    // among them.
    tree.fetchMore(from);
    for (const QString& name : names) {
        QModelIndex next;
        for (int r = 0; r < tree.rowCount(from) && !next.isValid(); ++r) {
            if (tree.index(r, 0, from).data().toString() == name)
                next = tree.index(r, 0, from);
        }
        if (!next.isValid())
            return {};
        from = next;
        // Loads the children for the next name. It also runs for the last name, so the node
        // returned has its own children read, and a caller can then watch them change without
        // another fetch.
        tree.fetchMore(from);
    }
    return from;
}

QStringList TestFolderTree::childNames(const QModelIndex& parent) const
{
    // Reads just the rows the model already holds. Without a fetchMore, a new folder can appear
    // here only after the model has taken in the change; the overload that takes a path asks the
    // model to read first.
    QStringList names;
    for (int r = 0; r < form().folderTree->rowCount(parent); ++r)
        names.append(form().folderTree->index(r, 0, parent).data().toString());
    return names;
}

void TestFolderTree::init()
{
    // The folder exists before the window is made and, in cleanup, outlives it, so the tree does
    // not see it vanish during a test.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    fixture_ = std::make_unique<WindowFixture>();
}

void TestFolderTree::cleanup()
{
    fixture_.reset();
    dir_.reset();
}

void TestFolderTree::startsAtHomeWithNothingListed()
{
    // A picture that the mask would let in. The empty list below then means that start-up lists
    // nothing, not that home has nothing to list.
    QVERIFY(WriteFile(fixture_->home.filePath(QStringLiteral("a.jpg")), "x"));
    const QString home = QDir::cleanPath(fixture_->homePath());
    QCOMPARE(form().SelectedFolderPath(), home);
    QVERIFY(tree()->isExpanded(tree()->currentIndex()));
    // The tree has its two starting points at the top level: home, shown by its full path, and the
    // root folder.
    QCOMPARE(form().folderTree->index(0, 0).data().toString(), home);
    QCOMPARE(form().folderTree->index(1, 0).data().toString(), QStringLiteral("/"));
    QCOMPARE(form().folderRows->rowCount(), 0);
    QCOMPARE(form().state.CurrentFolder, QString());
}

void TestFolderTree::selectFolderLists()
{
    const QString sub = dir_->filePath(QStringLiteral("trip/day1"));
    QVERIFY(QDir().mkpath(sub));
    QVERIFY(WriteFile(sub + QStringLiteral("/IMG_1.jpg"), "x"));

    QVERIFY(form().SelectFolder(sub));

    QCOMPARE(form().SelectedFolderPath(), sub);
    // The selected folder lies two levels below the temporary one, and the nodes on the way to it
    // are opened, here checked on its parent.
    QVERIFY(tree()->isExpanded(form().folderTree->indexOfPath(dir_->filePath("trip"))));
    QCOMPARE(form().folderRows->rowCount(), 1);
    QCOMPARE(form().folderRows->rows().first().Directory, sub + QLatin1Char('/'));
    QCOMPARE(form().folderStatusText->text(), QStringLiteral("Total files:1"));
}

void TestFolderTree::treeShowsFoldersOnlyHiddenIncluded()
{
    const QDir d(dir_->path());
    QVERIFY(d.mkdir(QStringLiteral("b")));
    QVERIFY(d.mkdir(QStringLiteral(".hidden")));
    QVERIFY(d.mkdir(QStringLiteral("A")));
    // A file that the list would show must not become a node.
    QVERIFY(WriteFile(d.filePath(QStringLiteral("c.jpg")), "x"));
    QCOMPARE(childNames(dir_->path()), QStringList({".hidden", "A", "b"}));
}

void TestFolderTree::rootKeepsItsSeparator()
{
    QVERIFY(form().SelectFolder(QStringLiteral("/")));
    // Other folders are reported here without a closing separator, while CurrentFolder ends in
    // one. For the root folder both are the single "/".
    QCOMPARE(form().SelectedFolderPath(), QStringLiteral("/"));
    QCOMPARE(form().state.CurrentFolder, QStringLiteral("/"));
}

void TestFolderTree::followsFoldersMadeAndRemoved()
{
    // The output folder that start-up makes shows under home.
    QTRY_VERIFY(childNames(fixture_->homePath()).contains(QStringLiteral("quentora")));

    const QDir d(dir_->path());
    QVERIFY(d.mkdir(QStringLiteral("m")));
    // The first look at this folder reads its children from disk, so nothing has to be waited for.
    // From then on the node is loaded, and the later changes are checked with QTRY.
    QCOMPARE(childNames(dir_->path()), QStringList({"m"}));
    QVERIFY(d.mkdir(QStringLiteral("k")));
    QTRY_COMPARE(childNames(dir_->path()), QStringList({"k", "m"}));
    QVERIFY(d.rmdir(QStringLiteral("m")));
    QTRY_COMPARE(childNames(dir_->path()), QStringList({"k"}));

    // A folder looked up before the change is noticed is found all the same.
    QVERIFY(d.mkdir(QStringLiteral("j")));
    QVERIFY(form().SelectFolder(dir_->filePath(QStringLiteral("j"))));
    QCOMPARE(form().SelectedFolderPath(), dir_->filePath(QStringLiteral("j")));
    // There is no waiting here: the lookup itself has put j into its sorted place before k.
    QCOMPARE(childNames(dir_->path()), QStringList({"j", "k"}));
}

void TestFolderTree::siblingsComingAndGoingKeepTheList()
{
    const QDir d(dir_->path());
    QVERIFY(d.mkdir(QStringLiteral("m")));
    QVERIFY(form().SelectFolder(dir_->filePath(QStringLiteral("m"))));
    QCOMPARE(form().folderRows->rowCount(), 0);
    // A file that arrives after the listing shows only when the list is made again.
    QVERIFY(WriteFile(dir_->filePath(QStringLiteral("m/a.jpg")), "x"));

    // Folders before the selected one move its row without changing the selection.
    QVERIFY(d.mkdir(QStringLiteral("b")));
    QTRY_COMPARE(childNames(dir_->path()), QStringList({"b", "m"}));
    QVERIFY(d.rmdir(QStringLiteral("b")));
    QTRY_COMPARE(childNames(dir_->path()), QStringList({"m"}));
    QCOMPARE(form().SelectedFolderPath(), dir_->filePath(QStringLiteral("m")));
    // The picture written above tells the two cases apart. Had the moving rows caused the folder
    // to be selected again, it would have been listed anew and the count would be 1.
    QCOMPARE(form().folderRows->rowCount(), 0);
}

void TestFolderTree::manyChangesAtOnce_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("made between") << QStringList{"b", "d"} << QStringList{"a", "b", "c", "d", "e"};
    QTest::newRow("removed apart") << QStringList{"a", "b", "c", "d", "e"} << QStringList{"b", "d"};
    // Here b and f stay, D goes, and a, C, e and g come. C takes the place D had, and the mixed
    // case shows that the order ignores it.
    QTest::newRow("made and removed")
        << QStringList{"b", "D", "f"} << QStringList{"a", "b", "C", "e", "f", "g"};
    QTest::newRow("all replaced") << QStringList{"a", "b"} << QStringList{"c", "d"};
    QTest::newRow("emptied") << QStringList{"a", "b"} << QStringList{};
}

void TestFolderTree::manyChangesAtOnce()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QDir d(dir_->path());
    for (const QString& name : before)
        QVERIFY(d.mkdir(name));
    // The names in the data stand in the tree's own order, because the loop below pairs row r with
    // before[r].
    QCOMPARE(childNames(dir_->path()), before);
    // Other programs make and remove folders beside this one meanwhile: its row may move.
    const QPersistentModelIndex parent = form().folderTree->indexOfPath(dir_->path());
    QList<QPair<QPersistentModelIndex, QString>> kept; // a view's hold on the folders that stay
    for (int r = 0; r < before.size(); ++r) {
        if (after.contains(before[r]))
            kept.append({form().folderTree->index(r, 0, parent), before[r]});
    }

    // Made and removed before the tree hears of any of it.
    for (const QString& name : before)
        QVERIFY(after.contains(name) || d.rmdir(name));
    // In both loops the test in front of the || spares the folders that stay: rmdir runs for names
    // missing from the new set, mkdir for names missing from the old one.
    for (const QString& name : after)
        QVERIFY(before.contains(name) || d.mkdir(name));
    // The node is read without a fetch, so the new set must have reached the model through its own
    // watching of the disk.
    QTRY_COMPARE(childNames(parent), after);
    // A correct list of names is not enough: after rows were put in and taken out, each child must
    // also know its new row, its parent and its path.
    for (int r = 0; r < after.size(); ++r) {
        const QModelIndex child = form().folderTree->index(r, 0, parent);
        QCOMPARE(child.row(), r);
        QCOMPARE(child.parent(), QModelIndex(parent));
        QCOMPARE(form().folderTree->pathOf(child), d.filePath(after[r]));
    }
    // Persistent indexes have to move with their folders. In the row "made between", b goes from
    // row 0 to 1 and d from row 1 to 3, and both must still give their own names.
    for (const auto& [index, name] : kept)
        QCOMPARE(index.data().toString(), name);
}

void TestFolderTree::folderShownTwiceFollowsDiskInBoth_data()
{
    QTest::addColumn<bool>("rootFirst");
    QTest::newRow("read under home first") << false;
    QTest::newRow("read under / first") << true;
}

void TestFolderTree::folderShownTwiceFollowsDiskInBoth()
{
    // home/album is a node under the home folder at the top and again under "/".
    QFETCH(bool, rootFirst);
    const QString home = QDir::cleanPath(fixture_->homePath());
    const QString album = home + QStringLiteral("/album");
    QVERIFY(QDir().mkdir(album));
    const QModelIndex homeTop = form().folderTree->index(0, 0);
    const QModelIndex rootTop = form().folderTree->index(1, 0);
    QCOMPARE(form().folderTree->pathOf(homeTop), home);
    QCOMPARE(form().folderTree->pathOf(rootTop), QStringLiteral("/"));
    auto underHome = [&] { return walk(homeTop, {QStringLiteral("album")}); };
    auto underRoot = [&] {
        // The way down from the root folder is the path cut at its separators; the empty part
        // before the leading one is skipped, as it names no folder.
        return walk(rootTop, album.split(QLatin1Char('/'), Qt::SkipEmptyParts));
    };
    QPersistentModelIndex first, second;
    // The assignment stands inside the check so that the walk is made again on each try. Home is
    // already open when album is made, so its node appears after the tree has noticed the change.
    QTRY_VERIFY((first = rootFirst ? underRoot() : underHome()).isValid());
    QTRY_VERIFY((second = rootFirst ? underHome() : underRoot()).isValid());
    // One folder on disk, two nodes: they give the same path and must still be different indexes.
    QVERIFY(first != second);
    QCOMPARE(form().folderTree->pathOf(first), album);
    QCOMPARE(form().folderTree->pathOf(second), album);

    QVERIFY(QDir(album).mkdir(QStringLiteral("day1")));
    // Both walks loaded album's children while it was empty, and childNames does not fetch for a
    // node. So day1 shows up only if the change on disk is passed on to both nodes.
    QTRY_COMPARE(childNames(first), QStringList{"day1"});
    QTRY_COMPARE(childNames(second), QStringList{"day1"});
    QVERIFY(QDir(album).rmdir(QStringLiteral("day1")));
    QTRY_VERIFY(childNames(first).isEmpty());
    QTRY_VERIFY(childNames(second).isEmpty());
}

void TestFolderTree::unknownFolderChangesNothing()
{
    const QString before = form().SelectedFolderPath();
    // Three kinds of path are refused: a folder that is not there, a file, and a relative path.
    // The selection stays at home throughout.
    QVERIFY(!form().SelectFolder(dir_->filePath(QStringLiteral("missing"))));
    QVERIFY(WriteFile(dir_->filePath(QStringLiteral("file.jpg")), "x"));
    QVERIFY(!form().SelectFolder(dir_->filePath(QStringLiteral("file.jpg"))));
    QVERIFY(!form().SelectFolder(QStringLiteral("relative")));
    QCOMPARE(form().SelectedFolderPath(), before);
}

void TestFolderTree::clearedSelectionEmptiesList()
{
    QVERIFY(WriteFile(dir_->filePath(QStringLiteral("a.jpg")), "x"));
    QVERIFY(form().SelectFolder(dir_->path()));
    QCOMPARE(form().folderRows->rowCount(), 1);
    // clearSelection by itself leaves the view's current index in place. The empty path that
    // follows shows that SelectedFolderPath goes by what is selected and not by the current node.
    tree()->selectionModel()->clearSelection();
    QCOMPARE(form().SelectedFolderPath(), QString());
    QCOMPARE(form().folderRows->rowCount(), 0);
}

void TestFolderTree::tooltipShowsPathAsPlainText()
{
    // Read as rich text, each part of this name would change: the tag would vanish, the entity
    // would become a plain ampersand, and the two blanks would shrink to one.
    const QString folder = dir_->filePath(QStringLiteral("<b>Tom &amp;  Jerry"));
    QVERIFY(QDir().mkpath(folder));
    const QModelIndex index = form().folderTree->indexOfPath(folder);
    QVERIFY(index.isValid());
    QCOMPARE(ShownText(index.data(Qt::ToolTipRole).toString()), folder);
}

void TestFolderTree::selectedFolderStaysInView_data()
{
    QTest::addColumn<QStringList>("made");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<bool>("atBottom"); // where the selected folder stands in the view
    // Another program makes a hidden folder such as ~/.config, above every other folder of home.
    QTest::newRow("~/.config made above") << QStringList{".config"} << QStringList{} << true;
    QTest::newRow("folders made above")
        << QStringList{"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10"} << QStringList{}
        << true;
    // The selected folder stands at the top of the view here, and eight of the rows scrolled out
    // above it go away.
    QTest::newRow("folders removed above")
        << QStringList{} << QStringList{"f01", "f02", "f03", "f04", "f05", "f06", "f07", "f08"}
        << false;
    // Above f20, .cache comes and f02 goes; g1, zz and f29 lie below it and must not move it
    // either.
    QTest::newRow("made and removed around it")
        << QStringList{".cache", "g1", "zz"} << QStringList{"f02", "f29"} << true;
}

// Folders appearing or vanishing beside or above the selected one leave it selected, at its
// place in the view.
void TestFolderTree::selectedFolderStaysInView()
{
    QFETCH(QStringList, made);
    QFETCH(QStringList, removed);
    QFETCH(bool, atBottom);
    const QDir home(fixture_->homePath());
    QStringList names;
    // Two digits with a leading zero, f01 to f30, make the sorted order of the names the same as
    // that of the numbers.
    for (int i = 1; i <= 30; ++i)
        names.append(QStringLiteral("f%1").arg(i, 2, 10, QLatin1Char('0')));
    for (const QString& name : names)
        QVERIFY(home.mkdir(name));
    // Positions in the view mean something once it has been laid out, so the window is shown and
    // waited for before anything is measured.
    form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&form()));
    const QString selected = home.filePath(QStringLiteral("f20"));
    QVERIFY(form().SelectFolder(selected));
    // A plain index, used just until the folders change. Afterwards rows have moved, so the
    // current index is asked for again.
    const QModelIndex current = tree()->currentIndex();
    tree()->scrollTo(current, atBottom ? QAbstractItemView::PositionAtBottom
                                       : QAbstractItemView::PositionAtTop);
    const QRect before = tree()->visualRect(current);
    // The selected row must really be in sight at the start, or an unchanged position would prove
    // nothing about staying in view.
    QVERIFY(before.top() >= 0 && before.top() < tree()->viewport()->height());

    for (const QString& name : made)
        QVERIFY(home.mkdir(name));
    for (const QString& name : removed)
        QVERIFY(home.rmdir(name));
    // Looks for the changed names alone and not for an exact list, because home also holds folders
    // the test did not make, such as the output folder from start-up.
    const auto followed = [&] {
        const QStringList now = childNames(home.path());
        return std::all_of(made.cbegin(), made.cend(),
                           [&](const QString& name) { return now.contains(name); }) &&
               std::none_of(removed.cbegin(), removed.cend(),
                            [&](const QString& name) { return now.contains(name); });
    };
    QTRY_VERIFY(followed());

    QCOMPARE(form().SelectedFolderPath(), selected);
    QCOMPARE(form().folderTree->pathOf(tree()->currentIndex()), selected);
    // The same height in the view although the row has moved. In the second data row ten folders
    // appear above the selected one, so the view has to scroll down by ten rows to keep it in
    // place.
    QCOMPARE(tree()->visualRect(tree()->currentIndex()).top(), before.top());
}

QTEST_MAIN(TestFolderTree)
#include "test_folder_tree.moc"
