#include "RunFixture.h"
#include "catalogue/FolderModel.h"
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
    RunFixture r;
    QString canon = r.photos + "DCIM/100CANON/";
    QString deep = canon + "edits/";
    QString output = r.photos + "DCIM/out/";
    QString locked = r.photos + "DCIM/locked/";

    bool make()
    {
        for (const QString& folder : {deep, output, locked, r.photos + ".hidden/"}) {
            if (!QDir().mkpath(folder))
                return false;
        }
        return WritePhotos(r.photos, {"a.jpg"}) && WritePhotos(canon, {"b.jpg"}) &&
               WritePhotos(deep, {"c.jpg"}) && WritePhotos(output, {"copied.jpg"}) &&
               WritePhotos(locked, {"l.jpg"}) && WritePhotos(r.photos + ".hidden/", {"h.jpg"}) &&
               WritePhotos(r.other, {"o.jpg"}) &&
               QFile::link(QDir::cleanPath(r.other), r.photos + "elsewhere");
    }
    // Root reads any folder, whatever its mode: the listing is then told it cannot.
    void lock()
    {
        if (::geteuid() == 0)
            platform::faults::SetUnreadableFolder(locked);
        else
            QFile::setPermissions(locked, {});
    }
    ~CardTree()
    {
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
    void cancelStopsListing();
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
    QCOMPARE(ListedPaths(r),
             QStringList({r.photos + "a.jpg", t.canon + "b.jpg", t.deep + "c.jpg"}));
    QCOMPARE(r.form().folderRows->index(1, 1).data().toString(), t.canon);
    QCOMPARE(r.log().filter("Cannot read folder:").size(), 1);
    QVERIFY(
        r.log().filter("Cannot read folder:").first().startsWith("Cannot read folder:" + t.locked));
    QCOMPARE(r.form().folderStatusText->text(), QStringLiteral("Total files:3"));

    r.form().queueAllRows();
    r.run();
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
    QCOMPARE(FilesIn(t.output),
             QStringList({"copied.jpg", "T1.jpg", "T2.jpg", "T3.jpg", "T4.jpg"}));
    r.form().refreshListing();
    QCOMPARE(ListedPaths(r), QStringList({r.photos + "a.jpg", t.canon + "b.jpg", t.deep + "c.jpg",
                                          t.locked + "l.jpg"}));
}

// The listing waits in its second folder until Cancel has been clicked, as a user would while
// it runs; it ends there with what it found.
void TestSubfoldersWindow::cancelStopsListing()
{
    RunFixture r;
    for (const char* folder : {"s1", "s2"})
        QVERIFY(QDir(r.photos).mkdir(folder));
    QVERIFY(WritePhotos(r.photos, {"a.jpg"}) && WritePhotos(r.photos + "s1/", {"b.jpg"}) &&
            WritePhotos(r.photos + "s2/", {"c.jpg"}));
    QVERIFY(r.show(r.photos));
    QSemaphore clicked;
    bool busyWhileListing = false;
    QPushButton* cancel = r.form().cancelButton;
    connect(cancel, &QPushButton::clicked, this, [&] {
        busyWhileListing = cancel->isEnabled() && r.form().progressBar->maximum() == 0;
        clicked.release();
    });
    const QString waitIn = r.photos + "s1/";
    platform::faults::SetBeforeReadFolder([&](const QString& folder) {
        if (folder != waitIn)
            return;
        QMetaObject::invokeMethod(
            cancel, [cancel] { cancel->click(); }, Qt::QueuedConnection);
        // Bounded: should the click never come, the listing ends and the checks below fail.
        (void)clicked.tryAcquire(1, 60000);
    });

    r.form().subfoldersCheckBox->click();
    platform::faults::SetBeforeReadFolder({});
    QVERIFY(busyWhileListing);
    QCOMPARE(ListedPaths(r), QStringList({r.photos + "a.jpg", r.photos + "s1/b.jpg"}));
    QVERIFY(r.log().contains("Listing cancelled: the list shows the files found so far."));
    QVERIFY(!cancel->isEnabled());
    QVERIFY(r.form().progressBar->maximum() > 0);

    r.form().refreshListing();
    QCOMPARE(ListedPaths(r).size(), 3);
}

QTEST_MAIN(TestSubfoldersWindow)
#include "test_subfolders_window.moc"
