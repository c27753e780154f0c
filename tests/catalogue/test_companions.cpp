/*
 * Checks how files with a common stem are grouped under one lead, and how folders and trees are
 * listed with and without that grouping. GroupCompanions works on bare names; ListTree and
 * DroppedRows read real files that each test writes into a temporary folder of its own. The hooks
 * in platform::faults are shared by the whole process, so cleanup resets them after each test. The
 * callbacks of a ListingReport let the tests follow a reading and stop it.
 */
#include "TestSupport.h"
#include "catalogue/Companions.h"
#include "catalogue/TreeListing.h"
#include "catalogue/TypeNames.h"
#include "platform/FileOps.h"

#include <QDir>
#include <QTest>

using testsupport::WriteFile;

namespace {

// Writes the file at `path`, making its folders first.
bool WriteFileIn(const QString& path)
{
    // mkpath also succeeds for a folder that is already there, so several files can go into one
    // folder.
    return QDir().mkpath(QFileInfo(path).path()) && WriteFile(path, path.toUtf8());
}

} // namespace

// Pairs and sidecars grouped by their names, and the listing of a folder tree.
class TestCompanions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { platform::faults::Reset(); }
    void groups_data();
    void groups();
    void leadsListedWithTheirCountWhateverTheMask();
    void droppedFilesOfOneFolderReadItOnce();
    void treeFolderByFolder();
    void unreadableFolderIsSaidAndPassedOver();
    void cancelStopsBetweenFolders();
};

void TestCompanions::groups_data()
{
    QTest::addColumn<QStringList>("names");  // in the listing order
    QTest::addColumn<QStringList>("groups"); // each "lead|other,other"
    // The JPEG leads although the CR2 is listed first, and the others keep their listing order.
    // One sidecar adds its ending to the picture's full name, the other to the stem alone; both
    // join the group.
    QTest::newRow("pair, letter case mixed, both sidecar conventions")
        << QStringList{"IMG_1.CR2", "IMG_1.CR2.xmp", "img_1.jpg", "IMG_1.xmp"}
        << QStringList{"img_1.jpg|IMG_1.CR2,IMG_1.CR2.xmp,IMG_1.xmp"};
    QTest::newRow("HEIC before RAW, RAW before anything else")
        << QStringList{"a.dng", "a.heic", "b.dng", "b.mov", "c.mov", "c.txt"}
        << QStringList{"a.heic|a.dng", "b.dng|b.mov", "c.mov|c.txt"};
    // Sidecars without a picture still form a group, with an empty lead: nothing stands before the
    // bar.
    QTest::newRow("sidecars never lead")
        << QStringList{"a.AAE", "a.thm", "b.pp3", "b.tif", "lone.xmp"}
        << QStringList{"|a.AAE,a.thm", "b.tif|b.pp3", "|lone.xmp"};
    // x.nef is not among the names, so x.nef.xmp is not tied to it and does not fall back to the
    // stem x either.
    QTest::newRow("a sidecar after a name that is no member has a stem of its own")
        << QStringList{"x.jpg", "x.nef.xmp"} << QStringList{"x.jpg|", "|x.nef.xmp"};
    QTest::newRow("names alone") << QStringList{"a.jpg", "b.jpg"}
                                 << QStringList{"a.jpg|", "b.jpg|"};
}

void TestCompanions::groups()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, groups);
    QStringList found;
    // A lead with no others ends in the bar, as in "a.jpg|".
    for (const CompanionGroup& g : GroupCompanions(names))
        found.append(g.Lead + '|' + g.Others.join(','));
    QCOMPARE(found, groups);
}

void TestCompanions::leadsListedWithTheirCountWhateverTheMask()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + '/';
    for (const char* name : {"IMG_1.CR2", "IMG_1.CR2.xmp", "img_1.JPG", "IMG_2.jpg", "IMG_3.NEF",
                             "IMG_3.xmp", "other.txt"})
        QVERIFY(WriteFile(folder + name, name));
    ListingOptions options;
    options.Companions = true;

    // The mask takes just the two JPEG names, but the companions of img_1.JPG are still found: the
    // grouping looks at the folder's other names as well.
    const TreeListing jpegs = ListTree(folder, "*.j*g", Kinds::Any, options);
    QCOMPARE(jpegs.Rows.size(), 2);
    QCOMPARE(jpegs.Rows.at(0).Name, "img_1.JPG");
    // The number after the plus is that of the companions, here the CR2 and its xmp; a picture on
    // its own shows no plus.
    QCOMPARE(TypeText(jpegs.Rows.at(0)), "JPEG image +2");
    QCOMPARE(jpegs.Rows.at(0).Companions, (QStringList{"IMG_1.CR2", "IMG_1.CR2.xmp"}));
    QCOMPARE(jpegs.Rows.at(1).Name, "IMG_2.jpg");
    QVERIFY(jpegs.Rows.at(1).Companions.isEmpty());
    QVERIFY(!TypeText(jpegs.Rows.at(1)).contains('+'));

    // A mask taking only a companion lists the group under its lead.
    const TreeListing raws = ListTree(folder, "*.nef", Kinds::Any, {true, false, {}});
    // IMG_3 has no JPEG, so its NEF leads the group. The mask ignores letter case and takes it,
    // while the xmp comes along without matching.
    QCOMPARE(raws.Rows.size(), 1);
    QCOMPARE(raws.Rows.at(0).Name, "IMG_3.NEF");
    QCOMPARE(raws.Rows.at(0).Companions, QStringList{"IMG_3.xmp"});

    // Off, the listing is the folder list's as ever.
    const TreeListing plain = ListTree(folder, "*.j*g", Kinds::Any, {});
    QCOMPARE(plain.Rows, ListFolderRows(folder, "*.j*g"));
}

void TestCompanions::droppedFilesOfOneFolderReadItOnce()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + '/';
    for (const char* name : {"IMG_1.CR2", "IMG_1.JPG", "IMG_2.jpg", "IMG_2.xmp", "IMG_3.jpg"})
        QVERIFY(WriteFile(folder + name, name));
    int reads = 0;
    platform::faults::SetBeforeReadFolder([&](const QString&) { ++reads; });

    // A companion named stands for its group's lead.
    const TreeListing dropped = DroppedRows(
        {folder + "IMG_1.CR2", folder + "IMG_2.jpg", folder + "IMG_3.jpg"}, "*", {true, false, {}});
    // Three files were dropped, but they share a folder, and one reading serves them all.
    QCOMPARE(reads, 1);
    QCOMPARE(dropped.Rows.size(), 3);
    QCOMPARE(dropped.Rows.at(0).Name, "IMG_1.JPG");
    QCOMPARE(dropped.Rows.at(0).Companions, QStringList{"IMG_1.CR2"});
    // The xmp was not dropped itself; it comes with its picture.
    QCOMPARE(dropped.Rows.at(1).Companions, QStringList{"IMG_2.xmp"});
    QCOMPARE(dropped.Rows.at(2).Name, "IMG_3.jpg");
    QVERIFY(dropped.Rows.at(2).Companions.isEmpty());
}

void TestCompanions::treeFolderByFolder()
{
    QTemporaryDir dir;
    const QString top = dir.path() + '/';
    for (const char* path :
         {"b.jpg", "DCIM/100CANON/c.jpg", "DCIM/100CANON/a.jpg", "DCIM/101CANON/deep/er/d.jpg",
          "DCIM/.thumbs/h.jpg", "out/copy.jpg", "outside/l.jpg", "a/x.jpg"})
        QVERIFY(WriteFileIn(top + path));
    // Points to a folder inside the same tree, so following it would list l.jpg a second time.
    QVERIFY(QFile::link(top + "outside", top + "DCIM/link"));
    QVERIFY(QFile::link(top + "b.jpg", top + "DCIM/linked.jpg"));
    ListingOptions options;
    options.Subfolders = true;
    options.SkipFolder = top + "out/";
    QVector<int> progress;
    ListingReport report;
    // The report's second number is not used here; the first counts the folders.
    report.Progress = [&](int folders, int) { progress.append(folders); };

    const TreeListing tree = ListTree(top, "*.j*g", Kinds::Any, options, report);
    QStringList paths;
    for (const ListRow& row : tree.Rows)
        paths.append(row.Directory.mid(top.size()) + row.Name);
    // Hidden folders, links to folders and the output folder are not entered; a link to a
    // file counts as the file.
    QCOMPARE(paths,
             (QStringList{"b.jpg", "a/x.jpg", "DCIM/linked.jpg", "DCIM/100CANON/a.jpg",
                          "DCIM/100CANON/c.jpg", "DCIM/101CANON/deep/er/d.jpg", "outside/l.jpg"}));
    QVERIFY(tree.Log.isEmpty());
    // One call for each folder read: the top, a, DCIM, 100CANON, 101CANON, deep, er and outside.
    // The skipped folders are not counted.
    QCOMPARE(progress.size(), 8);
    QCOMPARE(progress.last(), 8);
}

void TestCompanions::unreadableFolderIsSaidAndPassedOver()
{
    QTemporaryDir dir;
    const QString top = dir.path() + '/';
    for (const char* path : {"a/1.jpg", "b/2.jpg", "c/3.jpg"})
        QVERIFY(WriteFileIn(top + path));
    // Root reads any folder: the refusal is injected.
    platform::faults::SetUnreadableFolder(top + "b/");
    // The braces set the options in order: companions off, subfolders on, no folder to skip.
    const TreeListing tree = ListTree(top, "*.j*g", Kinds::Any, {false, true, {}});
    QCOMPARE(tree.Rows.size(), 2);
    // The folder after the refused one is still read, so one failure does not end the listing.
    QCOMPARE(tree.Rows.at(1).Directory, top + "c/");
    QCOMPARE(tree.Log.size(), 1);
    // The system's reason follows in the brackets; its wording varies, so only the beginning is
    // compared.
    QVERIFY2(tree.Log.at(0).startsWith("Cannot read folder:" + top + "b/ ("),
             qPrintable(tree.Log.at(0)));
}

void TestCompanions::cancelStopsBetweenFolders()
{
    QTemporaryDir dir;
    const QString top = dir.path() + '/';
    for (const char* path : {"a/1.jpg", "b/2.jpg", "c/3.jpg"})
        QVERIFY(WriteFileIn(top + path));
    int read = 0;
    ListingReport report;
    report.Progress = [&](int folders, int) { read = folders; };
    // The top folder is the first one read and a/ the second, which makes this true. The one row
    // is therefore a/1.jpg, and b/ and c/ are left unread.
    report.Cancelled = [&] { return read >= 2; };
    const TreeListing tree = ListTree(top, "*.j*g", Kinds::Any, {false, true, {}}, report);
    QVERIFY(tree.Cancelled);
    QCOMPARE(tree.Rows.size(), 1);
}

QTEST_MAIN(TestCompanions)
#include "test_companions.moc"
