/*
 * Drives the queue through a complete main window and checks what the user would see. A test
 * typically writes small files into a temporary folder, lists it with ListFolder, moves rows with
 * queueSelectedRows or queueAllRows, and then compares the queue model with the log, the status
 * text and the buttons. Rows flow from the folder list into the queue, and from there
 * previewOutput makes the output list. Tests share no state: each builds its own window and
 * temporary folder, and ListFolder has to come before rows can be queued from the folder list.
 */
#include "TestSupport.h"
#include "app/OutputListBox.h"
#include "catalogue/FolderModel.h"
#include "queue/QueueModel.h"

#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <unistd.h>

using testsupport::WindowFixture;

class TestQueue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the private slots as tests in the order declared here. A slot ending in _data
    // is not a test itself; it fills the table for the slot with the same stem, which then runs
    // once per row.
    void addSelectedWithNothingSelected();
    void addSelectedRows();
    void addSelectedFollowsSelection_data();
    void addSelectedFollowsSelection();
    void addAllTwiceLogsEachDuplicate();
    void addAllTakesTheFolderRowsThemselves();
    void duplicatesFollowTheQueueAsItChanges();
    void isQueuedMeansTheSameFile_data();
    void isQueuedMeansTheSameFile();
    void namesDifferingOnlyInLetterCaseAreTwoFiles();
    void twoFoldersKeepQueueOrder();
    void removeKeepsOtherRowsWithTheirPaths();
    void clearEmptiesQueueAndOutput();
    void outputListWaitsForNextBuild();
    void queueShowsTheFiveFolderColumns();

private:
    // A folder of empty picture files, listed in the window.
    static QString makeFolder(const QTemporaryDir& root, const QString& name,
                              const QStringList& files);
};

// The returned path ends in a slash, so callers add a bare file name to it, as in dir + "a.jpg".
// The folder lasts only as long as root, which deletes its contents when it goes out of scope.
QString TestQueue::makeFolder(const QTemporaryDir& root, const QString& name,
                              const QStringList& files)
{
    const QString dir = root.path() + QLatin1Char('/') + name;
    QDir().mkpath(dir);
    for (const QString& file : files)
        testsupport::WriteFile(dir + QLatin1Char('/') + file, "x");
    return dir + QLatin1Char('/');
}

namespace {

// Paths come in queue order, so a comparison with this list checks order as well as content. A
// row's path follows its current Directory and Name: a row renamed to z.jpg shows up here as dir +
// "z.jpg".
QStringList sourcePaths(const MainWindow& w)
{
    QStringList paths;
    for (const ListRow& row : w.queue->rows())
        paths << row.path();
    return paths;
}

QStringList logLines(const MainWindow& w)
{
    const QString text = w.logText->toPlainText();
    // Splitting an empty string gives a list holding one empty string, so an empty log is handled
    // apart; otherwise the isEmpty() checks on this result could not succeed.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// Replaces the view's selection with the given rows. The old selection is cleared first because
// the Select flag only adds, and that adding is what lets several separate rows build up over the
// loop. The Rows flag widens each index from column 0 to its whole row.
void selectRows(QTreeView* view, const QList<int>& rows)
{
    view->clearSelection();
    for (int row : rows)
        view->selectionModel()->select(view->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

void TestQueue::addSelectedWithNothingSelected()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    QTemporaryDir root;
    w.ListFolder(makeFolder(root, "p", {"a.jpg", "b.jpg"}));
    // Two files are listed but none is selected, so this must change nothing: no row, no log line,
    // a total of 0 and a rename button that stays disabled.
    w.queueSelectedRows();
    QCOMPARE(w.queue->size(), 0);
    QVERIFY(logLines(w).isEmpty());
    QCOMPARE(w.queueStatusText->text(), QStringLiteral("Total files:0"));
    QVERIFY(!w.renameButton->isEnabled());
}

void TestQueue::addSelectedRows()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    QTemporaryDir root;
    const QString dir = makeFolder(root, "p", {"a.jpg", "b.jpg", "c.jpg"});
    w.ListFolder(dir);
    selectRows(w.folderListView, {0, 2});
    w.queueSelectedRows();
    QCOMPARE(sourcePaths(w), (QStringList{dir + "a.jpg", dir + "c.jpg"}));
    // Rows 0 and 2 of the folder were queued, so queue row 1 has to match folder row 2 in all five
    // fields.
    const ListRow& row = w.queue->row(1);
    const ListRow& listed = w.folderRows->rows().at(2);
    QCOMPARE(row.Name, listed.Name);
    QCOMPARE(row.Directory, listed.Directory);
    QCOMPARE(row.Type, listed.Type);
    QCOMPARE(row.Size, listed.Size);
    QCOMPARE(row.Date, listed.Date);
    // A row enters the queue with its flag set.
    QVERIFY(w.queue->flag(1));
    // The hidden source list shows one column of its model, so the index is built from
    // modelColumn() to read what that list displays, here the full source path.
    QCOMPARE(w.queueSourceList->model()
                 ->data(w.queueSourceList->model()->index(1, w.queueSourceList->modelColumn()))
                 .toString(),
             dir + "c.jpg");
    QCOMPARE(w.queueStatusText->text(), QStringLiteral("Total files:2"));
    QVERIFY(w.previewButton->isEnabled());
    QVERIFY(w.renameButton->isEnabled());
}

void TestQueue::addSelectedFollowsSelection_data()
{
    // The marker -1 is not a row number; the test compares the whole list with {-1} and then calls
    // selectAll() instead of selectRows().
    QTest::addColumn<QList<int>>("rows"); // -1: every row, as Ctrl+A selects them
    QTest::addColumn<QStringList>("queued");
    QTest::newRow("first") << QList<int>{0} << QStringList{"a.jpg"};
    QTest::newRow("last") << QList<int>{4} << QStringList{"e.jpg"};
    // The rows are deliberately given out of order here and in the next case. Selecting 4, 0, 2
    // must still queue a, c, e, because the order of the folder list decides, not the order of
    // selection.
    QTest::newRow("neighbours") << QList<int>{2, 1} << QStringList{"b.jpg", "c.jpg"};
    QTest::newRow("apart") << QList<int>{4, 0, 2} << QStringList{"a.jpg", "c.jpg", "e.jpg"};
    QTest::newRow("all") << QList<int>{-1}
                         << QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"};
}

void TestQueue::addSelectedFollowsSelection()
{
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, queued);
    WindowFixture f;
    MainWindow& w = *f.form;
    QTemporaryDir root;
    const QString dir = makeFolder(root, "p", {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"});
    w.ListFolder(dir);
    if (rows == QList<int>{-1})
        w.folderListView->selectAll();
    else
        selectRows(w.folderListView, rows);
    w.queueSelectedRows();
    QStringList names;
    for (const ListRow& row : w.queue->rows())
        names << row.Name;
    QCOMPARE(names, queued);

    // Remove takes the same rows out again when they are selected in the queue.
    w.queueView->selectAll();
    // With everything selected in the queue, Remove has to leave it empty, however many rows the
    // case had queued.
    w.removeSelectedFromQueue();
    QCOMPARE(w.queue->size(), 0);
}

void TestQueue::addAllTwiceLogsEachDuplicate()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    QTemporaryDir root;
    const QString dir = makeFolder(root, "p", {"b.jpg", "A.jpg", "c.jpeg"});
    w.ListFolder(dir);
    w.queueAllRows();
    QCOMPARE(w.queue->size(), 3);
    // The second pass offers the same three files again. The size must stay at 3, and each refused
    // file adds one log line.
    w.queueAllRows();
    QCOMPARE(w.queue->size(), 3);
    // The expected lines are built from the listed rows rather than written out, so the test holds
    // whatever order the list gives to names of mixed letter case. The spelling of the message
    // must match the program's text exactly. The first pass must have logged nothing, or the
    // counts would differ.
    QStringList expected;
    for (const ListRow& row : w.folderRows->rows())
        expected << QStringLiteral("Duplicat file name:") + dir + row.Name;
    QCOMPARE(logLines(w), expected);
}

// ">>" into an empty queue holds the folder list's rows, not a copy of them (a folder of
// 300,000 files would be held twice); a queue row changed later leaves the folder list's alone.
void TestQueue::addAllTakesTheFolderRowsThemselves()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    QTemporaryDir root;
    const QString dir = makeFolder(root, "p", {"a.jpg", "b.jpg"});
    w.ListFolder(dir);
    w.queueAllRows();
    // Checked before any change to the queue, since the first write to a queue row has to part the
    // two lists.
    QVERIFY(w.queue->rows().isSharedWith(w.folderRows->rows()));
    // The row is copied, changed and put back with setRow. Afterwards the folder list must still
    // say a.jpg while the queue says z.jpg, and clearing the flag of row 1 must leave row 0
    // flagged.
    ListRow renamed = w.queue->row(0);
    renamed.Name = "z.jpg";
    w.queue->setRow(0, renamed);
    w.queue->setFlag(1, false);
    QCOMPARE(w.folderRows->rows().at(0).Name, QStringLiteral("a.jpg"));
    QCOMPARE(sourcePaths(w), (QStringList{dir + "z.jpg", dir + "b.jpg"}));
    QVERIFY(w.queue->flag(0));
    QVERIFY(!w.queue->flag(1));
}

// The queue's files are known from one ">>" to the next: a row removed is free to come back,
// and a row whose file was renamed holds that file under its new name.
void TestQueue::duplicatesFollowTheQueueAsItChanges()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    QTemporaryDir root;
    const QString dir = makeFolder(root, "p", {"a.jpg", "b.jpg"});
    w.ListFolder(dir);
    w.queueAllRows();
    // Removes a.jpg and leaves b.jpg as row 0. The next pass takes a.jpg back at the end and
    // refuses only b.jpg, so there is one log line and the queue reads b, a.
    w.queue->removeRowsAt({0});
    w.queueAllRows();
    QCOMPARE(logLines(w), QStringList{"Duplicat file name:" + dir + "b.jpg"});
    QCOMPARE(w.queue->size(), 2);

    // The file is renamed on disk first, and then queue row 0, which is b.jpg by now, is given the
    // new name. Listing the folder again makes it offer c.jpg in place of b.jpg.
    QVERIFY(QFile::rename(dir + "b.jpg", dir + "c.jpg"));
    ListRow moved = w.queue->row(0);
    moved.Name = "c.jpg";
    w.queue->setRow(0, moved);
    w.ListFolder(dir);
    w.queueAllRows();
    QCOMPARE(w.queue->size(), 2);
    // mid(1) skips the b.jpg line logged by the earlier pass. Both a.jpg and c.jpg are now
    // refused, which shows that the renamed row is known by its new name.
    QCOMPARE(logLines(w).mid(1), (QStringList{"Duplicat file name:" + dir + "a.jpg",
                                              "Duplicat file name:" + dir + "c.jpg"}));
}

// Each row gives a path and whether it counts as queued once p/IMG_1.JPG is in the queue. The
// cases cover other spellings of the same path, links to the file, names that differ only in case,
// and paths that merely begin alike.
void TestQueue::isQueuedMeansTheSameFile_data()
{
    QTest::addColumn<QString>("path"); // below the temporary root
    QTest::addColumn<bool>("queued");
    QTest::newRow("same path") << "p/IMG_1.JPG" << true;
    QTest::newRow("another file, other letter case") << "p/img_1.jpg" << false;
    // Neither file created by the test has this spelling, so the path leads to nothing on disk and
    // must not match by ignoring case.
    QTest::newRow("no file, other letter case") << "p/Img_1.jpg" << false;
    QTest::newRow("through ..") << "p/../p/IMG_1.JPG" << true;
    QTest::newRow("through a folder link") << "link/IMG_1.JPG" << true;
    QTest::newRow("a link to the file") << "p/link.jpg" << true;
    QTest::newRow("a hard link") << "p/hard.jpg" << true;
    QTest::newRow("part of the path") << "p/IMG_1.JP" << false;
    QTest::newRow("longer") << "p/IMG_1.JPG2" << false;
    QTest::newRow("empty") << "" << false;
}

// On this file system IMG_1.JPG and img_1.jpg are two files: only the same file is queued.
void TestQueue::isQueuedMeansTheSameFile()
{
    QFETCH(QString, path);
    QFETCH(bool, queued);
    WindowFixture f;
    QTemporaryDir root;
    const QString dir = makeFolder(root, "p", {"IMG_1.JPG", "img_1.jpg"});
    // QFile::link makes symbolic links on this platform: one to the folder, one to the file. The
    // hard link needs the system call, which returns 0 on success.
    QVERIFY(QFile::link(dir, root.filePath("link")));
    QVERIFY(QFile::link(dir + "IMG_1.JPG", dir + "link.jpg"));
    QCOMPARE(::link(QFile::encodeName(dir + "IMG_1.JPG").constData(),
                    QFile::encodeName(dir + "hard.jpg").constData()),
             0);
    // An empty path is passed on as it is, because filePath would turn it into the path of the
    // temporary folder.
    const QString full = path.isEmpty() ? path : root.filePath(path);
    // With an empty queue no path may count as queued, so a true answer further down can only come
    // from the row appended next.
    QVERIFY(!f.form->IsQueued(full));
    f.form->queue->append({testsupport::QueuedFile(dir, "IMG_1.JPG")});
    QCOMPARE(f.form->IsQueued(full), queued);
}

// Both are queued, in the list's order, with no line; the same file through a link is not.
void TestQueue::namesDifferingOnlyInLetterCaseAreTwoFiles()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    QTemporaryDir root;
    const QString dir = makeFolder(root, "p", {"IMG_0001.JPG", "img_0001.jpg"});
    QVERIFY(QFile::link(dir, root.filePath("link")));
    w.ListFolder(dir);
    w.queueAllRows();
    QCOMPARE(sourcePaths(w), (QStringList{dir + "IMG_0001.JPG", dir + "img_0001.jpg"}));
    QVERIFY(logLines(w).isEmpty());

    // Lists the same folder again under the link's name. The paths differ as text from those
    // queued, yet both files must be refused, and the log names them by the linked path just
    // listed, not by the path in the queue.
    w.ListFolder(root.filePath("link") + "/");
    w.queueAllRows();
    QCOMPARE(w.queue->size(), 2);
    QCOMPARE(logLines(w),
             (QStringList{"Duplicat file name:" + root.filePath("link/IMG_0001.JPG"),
                          "Duplicat file name:" + root.filePath("link/img_0001.jpg")}));
}

void TestQueue::twoFoldersKeepQueueOrder()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    QTemporaryDir root;
    const QString one = makeFolder(root, "one", {"x.jpg", "y.jpg"});
    const QString two = makeFolder(root, "two", {"a.jpg"});
    w.ListFolder(one);
    w.queueAllRows();
    w.ListFolder(two);
    w.queueAllRows();
    // The second folder's row goes after those of the first, although a.jpg sorts before x.jpg:
    // adding does not sort the queue again. Each row also keeps the folder it came from.
    QCOMPARE(sourcePaths(w), (QStringList{one + "x.jpg", one + "y.jpg", two + "a.jpg"}));
    QCOMPARE(w.queue->row(2).Directory, two);
}

void TestQueue::removeKeepsOtherRowsWithTheirPaths()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    QTemporaryDir root;
    const QString dir = makeFolder(root, "p", {"1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg"});
    w.ListFolder(dir);
    w.queueAllRows();
    // The chosen rows are not all adjacent, so removing them one by one from the top would shift
    // the later ones and take the wrong files. Rows 0, 2 and 3 must go, leaving 2.jpg and 5.jpg.
    selectRows(w.queueView, {0, 2, 3});
    w.removeSelectedFromQueue();
    QCOMPARE(sourcePaths(w), (QStringList{dir + "2.jpg", dir + "5.jpg"}));
    QCOMPARE(w.queue->row(1).Name, QStringLiteral("5.jpg"));
    QCOMPARE(w.queueStatusText->text(), QStringLiteral("Total files:2"));

    // With nothing selected, Remove must leave both remaining rows in place.
    w.queueView->clearSelection();
    w.removeSelectedFromQueue();
    QCOMPARE(w.queue->size(), 2);
}

void TestQueue::clearEmptiesQueueAndOutput()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    // Clearing a queue that is already empty must be harmless and leave the preview button
    // disabled.
    w.clearQueue();
    QCOMPARE(w.queue->size(), 0);
    QVERIFY(!w.previewButton->isEnabled());
    QTemporaryDir root;
    w.ListFolder(makeFolder(root, "p", {"a.jpg"}));
    w.queueAllRows();
    w.previewOutput();
    // The output list is read only after the window reports that it is idle.
    QVERIFY(testsupport::WaitIdle(w));
    QCOMPARE(w.outputListBox->count(), 1);
    // Clearing must take the built output line away together with the queue row, and disable both
    // buttons again.
    w.clearQueue();
    QCOMPARE(w.queue->size(), 0);
    QCOMPARE(w.outputListBox->count(), 0);
    QVERIFY(!w.previewButton->isEnabled());
    QVERIFY(!w.renameButton->isEnabled());
    QCOMPARE(w.queueStatusText->text(), QStringLiteral("Total files:0"));
}

void TestQueue::outputListWaitsForNextBuild()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    QTemporaryDir root;
    const QString dir = makeFolder(root, "p", {"a.jpg", "b.jpg"});
    w.ListFolder(dir);
    w.queueAllRows();
    w.previewOutput();
    QVERIFY(testsupport::WaitIdle(w));
    // Kept for comparison after the removal below. The default naming numbers the files from 1 in
    // the pictures' own folder.
    const QStringList built = w.outputListBox->lines().toStringList();
    QCOMPARE(built, (QStringList{dir + "1.jpg", dir + "2.jpg"}));

    selectRows(w.queueView, {0});
    w.removeSelectedFromQueue();
    QCOMPARE(w.outputListBox->lines().toStringList(), built); // the old lines until the next build
    w.previewOutput();
    QVERIFY(testsupport::WaitIdle(w));
    // Only b.jpg is left in the queue, and numbering starts over, so its line is now 1.jpg instead
    // of 2.jpg.
    QCOMPARE(w.outputListBox->lines().toStringList(), (QStringList{dir + "1.jpg"}));

    // An emptied queue is the exception to the waiting: the output list must be empty at once,
    // without another build.
    w.queueView->selectAll();
    w.removeSelectedFromQueue();
    QCOMPARE(w.outputListBox->count(), 0);
}

void TestQueue::queueShowsTheFiveFolderColumns()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    QTemporaryDir root;
    const QString dir = makeFolder(root, "p", {"a.jpg", "b.jpg", "c.jpg"});
    w.ListFolder(dir);
    // Counts the sections in the view's header but takes the titles from its model, so it catches
    // both a wrong number of columns and a wrong title.
    auto columns = [](const QTreeView* view) {
        QStringList titles;
        for (int c = 0; c < view->header()->count(); ++c)
            titles << view->model()->headerData(c, Qt::Horizontal).toString();
        return titles;
    };
    const QStringList folderColumns{"Name", "Directory", "Type", "Size", "Date"};
    QCOMPARE(columns(w.folderListView), folderColumns);

    // The columns stay five whatever resets the queue.
    w.queueAllRows();
    QCOMPARE(columns(w.queueView), folderColumns);
    // Queueing, removing, and clearing followed by queueing again may each reset the model in a
    // different way, so the columns are read after each.
    selectRows(w.queueView, {1});
    w.removeSelectedFromQueue();
    QCOMPARE(columns(w.queueView), folderColumns);
    w.clearQueue();
    w.queueAllRows();
    QCOMPARE(columns(w.queueView), folderColumns);
    // An invalid check state means that the view draws no check box. The flag must not show in any
    // visible queue column, though the hidden list does expose it.
    const QAbstractItemModel* shown = w.queueView->model();
    for (int c = 0; c < shown->columnCount(); ++c)
        QVERIFY(!shown->index(0, c).data(Qt::CheckStateRole).isValid());

    // The hidden list keeps the source path and the set flag.
    const QModelIndex hidden =
        w.queueSourceList->model()->index(0, w.queueSourceList->modelColumn());
    QCOMPARE(hidden.data().toString(), dir + "a.jpg");
    QCOMPARE(hidden.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
}

// The test class is declared in this source file, so its moc output has to be included below;
// without it the class's meta-object code would be missing at link time.
QTEST_MAIN(TestQueue)
#include "test_queue.moc"
