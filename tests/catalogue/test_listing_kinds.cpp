/*
 * Fills one temporary folder with files and checks what ListFolderKinds returns for it. The
 * table-driven test pairs a mask with a kind filter and compares the listed names and the count of
 * photos and videos the mask keeps out. The other test holds the rows against ListFolderRows, with
 * and without rows the caller already knows. Both read the folder that initTestCase fills once and
 * leave it unchanged, so their order does not matter.
 */
#include "TestSupport.h"
#include "catalogue/Listing.h"
#include "catalogue/TypeNames.h"

#include <QDir>
#include <QTest>

using testsupport::WriteFile;

Q_DECLARE_METATYPE(Kinds)

// The listing of the photos and videos of a folder, and the count of those its mask hides.
class TestListingKinds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void kindsAndMask_data();
    void kindsAndMask();
    void rowsAsTheFolderListShowsThem();

private:
    QStringList names(const QVector<ListRow>& rows) const;

    QTemporaryDir dir;
    QString folder;
};

void TestListingKinds::initTestCase()
{
    // The closing slash is needed because file names are appended to this text directly.
    folder = dir.path() + '/';
    for (const char* name :
         {"a.jpg", "b.HEIC", "c.mov", "d.txt", "e.jpeg", "f.NEF", "g.Cr3", ".hidden.heic", "noext"})
        QVERIFY(WriteFile(folder + name, name));
    // A folder with a photo's extension: it must show up neither as a row nor in the hidden count.
    QVERIFY(QDir(folder).mkdir("sub.heic"));
}

QStringList TestListingKinds::names(const QVector<ListRow>& rows) const
{
    QStringList list;
    for (const ListRow& r : rows)
        list.append(r.Name);
    return list;
}

void TestListingKinds::kindsAndMask_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<Kinds>("kinds");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("hidden");
    // The four hidden are b.HEIC, c.mov, f.NEF and g.Cr3. They count even under Kinds::Any, while
    // d.txt and noext, being neither photo nor video, do not.
    QTest::newRow("JPEG mask, any file")
        << "*.j*g" << Kinds::Any << QStringList{"a.jpg", "e.jpeg"} << 4;
    QTest::newRow("every photo and video")
        << "*" << Kinds::PhotosAndVideos
        << QStringList{"a.jpg", "b.HEIC", "c.mov", "e.jpeg", "f.NEF", "g.Cr3"} << 0;
    QTest::newRow("every file") << "*" << Kinds::Any
                                << QStringList{"a.jpg",  "b.HEIC", "c.mov", "d.txt",
                                               "e.jpeg", "f.NEF",  "g.Cr3", "noext"}
                                << 0;
    QTest::newRow("a mask within the kinds")
        << "*.heic" << Kinds::PhotosAndVideos << QStringList{"b.HEIC"} << 5;
    QTest::newRow("a mask outside the kinds")
        << "*.txt" << Kinds::PhotosAndVideos << QStringList{} << 6;
}

void TestListingKinds::kindsAndMask()
{
    QFETCH(QString, mask);
    QFETCH(Kinds, kinds);
    QFETCH(QStringList, listed);
    QFETCH(int, hidden);
    const FolderListing listing = ListFolderKinds(folder, mask, kinds);
    QCOMPARE(names(listing.Rows), listed);
    QCOMPARE(listing.HiddenPhotos, hidden);
}

void TestListingKinds::rowsAsTheFolderListShowsThem()
{
    // The same rows, columns and order as today's listing where both take the same files.
    QCOMPARE(ListFolderKinds(folder, "*.j*g", Kinds::Any).Rows, ListFolderRows(folder, "*.j*g"));
    QCOMPARE(ListFolderKinds(folder, "*", Kinds::Any).Rows, ListFolderRows(folder, "*"));
    // A row the caller already knows is taken from it, its name's text shared; a known row of
    // another folder, or one the caller does not name, is not.
    const QString elsewhere = folder + "sub.heic/";
    // The second list holds indexes into the first: 3, 2 and 0 are offered, and row 1, a.jpg, is
    // left out.
    const KnownFiles known{
        {ListRow{"b.HEIC", elsewhere, 0, 7, 2.5}, ListRow{"a.jpg", folder, 0, 5, 3.5},
         ListRow{"b.HEIC", folder, 0, 99, 1.5}, ListRow{"c.mov", elsewhere, 0, 8, 4.5}},
        {3, 2, 0}};
    const QVector<ListRow> rows = ListFolderKinds(folder, "*", Kinds::Any, known).Rows;
    QCOMPARE(rows, ListFolderRows(folder, "*", known));
    const ListRow& taken = rows.at(names(rows).indexOf("b.HEIC"));
    // Neither value can come from the disk, where b.HEIC holds the six bytes of its own name.
    QCOMPARE(taken.Size, 99);
    QCOMPARE(taken.Date, 1.5);
    QVERIFY(taken.Name.isSharedWith(known.Rows.at(2).Name));
    QVERIFY(!TypeText(taken).isEmpty());
    for (const char* listed : {"a.jpg", "c.mov"})
        QCOMPARE(rows.at(names(rows).indexOf(listed)).Size, qstrlen(listed));
}

QTEST_MAIN(TestListingKinds)
#include "test_listing_kinds.moc"
