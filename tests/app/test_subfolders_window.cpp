/*
 * Drives the main window over a small folder tree to check what the subfolders option brings into
 * the list and the queue, and what a rename or copy then does with it. CardTree fills the tree on
 * top of a RunFixture; the tests tick the option's check box and compare whole paths, in order,
 * with those expected. The order of the steps counts: a folder is filled before it is locked, and
 * the output folder is chosen before the tree is read. The last test stops a reading half-way,
 * from a hook called before a folder is read.
 */
#include "RunFixture.h"
#include "catalogue/FolderModel.h"
#include "dialogs/Dialogs.h"
#include "platform/FileOps.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <unistd.h>

namespace {

// Joins the two parts with nothing between them, so Directory has to end in a slash. The rows keep
// the list's order, which the comparisons therefore check as well.
QStringList ListedPaths(const RunFixture& r)
{
    QStringList paths;
    for (const ListRow& row : r.form().folderRows->rows())
        paths.append(row.Directory + row.Name);
    return paths;
}

// photos/ holding a card's tree: pictures three levels deep, a hidden folder, a link to a
// folder outside, the output folder, and a folder nobody may read.
struct CardTree
{
    // Declared first because the paths below are built from r.photos, and members are initialised
    // in the order they are declared.
    RunFixture r;
    QString canon = r.photos + "DCIM/100CANON/";
    QString deep = canon + "edits/";
    QString output = r.photos + "DCIM/out/";
    QString locked = r.photos + "DCIM/locked/";

    bool make()
    {
        // mkpath makes missing parents too, so DCIM/ and 100CANON/ come with edits/.
        for (const QString& folder : {deep, output, locked, r.photos + ".hidden/"}) {
            if (!QDir().mkpath(folder))
                return false;
        }
        // The locked folder gets its picture here, while it can still be written to, so make() has
        // to run before lock().
        return WritePhotos(r.photos, {"a.jpg"}) && WritePhotos(canon, {"b.jpg"}) &&
               WritePhotos(deep, {"c.jpg"}) && WritePhotos(output, {"copied.jpg"}) &&
               WritePhotos(locked, {"l.jpg"}) && WritePhotos(r.photos + ".hidden/", {"h.jpg"}) &&
               WritePhotos(r.other, {"o.jpg"}) &&
               QFile::link(QDir::cleanPath(r.other), r.photos + "elsewhere");
    }
    // Root reads any folder, whatever its mode: the listing is then told it cannot.
    void lock()
    {
        // For any other user the empty permission set takes every mode bit away, and the read
        // fails by itself.
        if (::geteuid() == 0)
            platform::faults::SetUnreadableFolder(locked);
        else
            QFile::setPermissions(locked, {});
    }
    ~CardTree()
    {
        // Members are destroyed after this body, so r still finds the folder with its owner's
        // rights when it goes.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

} // namespace

class TestSubfoldersWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void treeListedAndRenamedInPlace();
    void copiesNeverListed();
    void droppedFolderBringsItsTree();
    void listingStopped_data();
    void listingStopped();
};

void TestSubfoldersWindow::treeListedAndRenamedInPlace()
{
    CardTree t;
    QVERIFY(t.make());
    t.lock();
    RunFixture& r = t.r;
    r.copyInto(t.output);
    r.inPlace(); // the output folder stays out of the listing in either mode
    QVERIFY(r.show(r.photos));
    QCOMPARE(ListedPaths(r), QStringList({r.photos + "a.jpg"}));

    r.form().subfoldersCheckBox->click();
    // A folder's own pictures come before those of its subfolders. Left out are copied.jpg in the
    // output folder, h.jpg in the hidden one, o.jpg behind the link and l.jpg in the locked one.
    QCOMPARE(ListedPaths(r),
             QStringList({r.photos + "a.jpg", t.canon + "b.jpg", t.deep + "c.jpg"}));
    QCOMPARE(r.form().folderRows->index(1, 1).data().toString(), t.canon);
    // Just the locked folder is reported; the hidden, linked and output folders are passed over
    // without such a line.
    QCOMPARE(r.log().filter("Cannot read folder:").size(), 1);
    QVERIFY(
        r.log().filter("Cannot read folder:").first().startsWith("Cannot read folder:" + t.locked));
    QCOMPARE(r.form().folderStatusText->text(), QStringLiteral("Total files:3"));

    r.form().queueAllRows();
    r.run();
    // The numbers run on through the folders in list order, T1, T2, T3, and do not start again in
    // each one.
    QCOMPARE(FilesIn(r.photos), QStringList({"T1.jpg"}));
    QCOMPARE(FilesIn(t.canon), QStringList({"T2.jpg"}));
    QCOMPARE(FilesIn(t.deep), QStringList({"T3.jpg"}));
    QCOMPARE(ReadFile(t.deep + "T3.jpg"), PhotoBytes("c.jpg"));
    QCOMPARE(ListedPaths(r),
             QStringList({r.photos + "T1.jpg", t.canon + "T2.jpg", t.deep + "T3.jpg"}));

    r.form().subfoldersCheckBox->click();
    QCOMPARE(ListedPaths(r), QStringList({r.photos + "T1.jpg"}));
}

void TestSubfoldersWindow::copiesNeverListed()
{
    CardTree t;
    QVERIFY(t.make());
    RunFixture& r = t.r;
    r.form().subfoldersCheckBox->click();
    r.copyInto(t.output);
    QVERIFY(r.queueAll(r.photos));
    r.run();
    // lock() is not called here, so l.jpg is read as well and becomes the fourth copy. copied.jpg
    // was there from the start.
    QCOMPARE(FilesIn(t.output),
             QStringList({"copied.jpg", "T1.jpg", "T2.jpg", "T3.jpg", "T4.jpg"}));
    // The output folder now holds five pictures, and a fresh listing still shows the four sources
    // alone.
    r.form().refreshListing();
    QCOMPARE(ListedPaths(r), QStringList({r.photos + "a.jpg", t.canon + "b.jpg", t.deep + "c.jpg",
                                          t.locked + "l.jpg"}));
}

void TestSubfoldersWindow::listingStopped_data()
{
    QTest::addColumn<bool>("close");
    QTest::addColumn<bool>("drop");
    QTest::newRow("Cancel") << false << false;
    QTest::newRow("closing the window") << true << false;
    QTest::newRow("Cancel, the folder dropped on the queue") << false << true;
}

void TestSubfoldersWindow::droppedFolderBringsItsTree()
{
    CardTree t;
    QVERIFY(t.make());
    t.lock();
    RunFixture& r = t.r;
    r.copyInto(t.output);
    r.form().subfoldersCheckBox->click();
    r.form().dropOnQueue({r.photos});
    QCOMPARE(r.queueSources(),
             QStringList({r.photos + "a.jpg", t.canon + "b.jpg", t.deep + "c.jpg"}));
    QVERIFY(!r.log().filter("Cannot read folder:" + t.locked).isEmpty());
}

// The listing waits in its second folder until the user's Cancel, or the window's close, has
// been handled, as if they came while it runs; it stops there with what it found. A close is
// asked about once the listing has stopped. A folder dropped on the queue is read the same way,
// and its stopped reading queues nothing.
void TestSubfoldersWindow::listingStopped()
{
    QFETCH(bool, close);
    QFETCH(bool, drop);
    RunFixture r;
    for (const char* folder : {"s1", "s2"})
        QVERIFY(QDir(r.photos).mkdir(folder));
    QVERIFY(WritePhotos(r.photos, {"a.jpg"}) && WritePhotos(r.photos + "s1/", {"b.jpg"}) &&
            WritePhotos(r.photos + "s2/", {"c.jpg"}));
    QVERIFY(r.show(r.photos));
    MainWindow* form = &r.form();
    // With a drop, the option is ticked before the hook is set, so this first listing runs to its
    // end. Without one, the click further down starts the listing that gets stopped.
    if (drop)
        r.form().subfoldersCheckBox->click();
    QSemaphore handled;
    bool busyWhileListing = false;
    bool handledWhileHeld = false;
    const QString waitIn = r.photos + "s1/";
    platform::faults::SetBeforeReadFolder([&](const QString& folder) {
        if (folder != waitIn)
            return;
        // The hook may block only because the window's thread stays free: the queued call is
        // posted to that thread and returns here at once.
        QMetaObject::invokeMethod(
            form,
            [&] {
                // A maximum of 0 is how a QProgressBar shows that it is busy without a known
                // length; a drop is not held to that.
                busyWhileListing =
                    form->cancelButton->isEnabled() && (drop || form->progressBar->maximum() == 0);
                if (close)
                    form->close();
                else
                    form->cancelButton->click();
            },
            Qt::QueuedConnection);
        // Posted second to the same object, so it runs after the call above: the release means
        // that the Cancel or the close has been handled.
        QMetaObject::invokeMethod(
            form, [&] { handled.release(); }, Qt::QueuedConnection);
        // Bounded: should the window's thread never get there (the listing holding it), the
        // checks below fail.
        handledWhileHeld = handled.tryAcquire(1, 60000);
    });
    platform::Dialogs::takeShown();
    // Answering No keeps the window open for the checks that follow.
    platform::Dialogs::setNextAnswer(platform::Dialogs::Button::No);

    if (drop)
        r.form().dropOnQueue({r.photos});
    else
        r.form().subfoldersCheckBox->click();
    // Taken off before the first check, as a failing QVERIFY returns at once and the hook refers
    // to local variables of this function.
    platform::faults::SetBeforeReadFolder({});
    QVERIFY(handledWhileHeld);
    QVERIFY(busyWhileListing);
    if (drop) {
        QCOMPARE(r.queueSources(), QStringList());
        QVERIFY(!r.form().cancelButton->isEnabled());
        return;
    }
    // The stop came before s1/ was read, yet b.jpg is listed: the folder in hand is finished and
    // s2/ is not begun.
    QCOMPARE(ListedPaths(r), QStringList({r.photos + "a.jpg", r.photos + "s1/b.jpg"}));
    QVERIFY(r.log().contains("Listing cancelled: the list shows the files found so far."));
    QVERIFY(!r.form().cancelButton->isEnabled());
    QVERIFY(r.form().progressBar->maximum() > 0);
    if (close) {
        QList<platform::Dialogs::Shown> asked = platform::Dialogs::takeShown();
        QVERIFY(asked.isEmpty());
        // QTRY_COMPARE calls this repeatedly while events are handled, so the questions are
        // gathered across calls; one seen in an earlier call still counts.
        const auto ask = [&] {
            asked += platform::Dialogs::takeShown();
            return asked.size();
        };
        QTRY_COMPARE(ask(), 1);
        QCOMPARE(asked.first().text, QStringLiteral("Do you want to exit ?"));
    }

    // The stop does not last: with the hook gone, a refresh finds all three pictures.
    r.form().refreshListing();
    QCOMPARE(ListedPaths(r).size(), 3);
}

QTEST_MAIN(TestSubfoldersWindow)
#include "test_subfolders_window.moc"
