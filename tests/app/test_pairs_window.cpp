#include "RunFixture.h"
#include "app/OutputListBox.h"
#include "catalogue/FolderModel.h"
#include "catalogue/TypeNames.h"
#include "queue/QueueModel.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

namespace {

// IMG_1 with its RAW and both kinds of sidecar, letter case mixed, and IMG_2 alone.
const QStringList Pictures{"IMG_1.JPG", "IMG_1.cr2", "IMG_1.CR2.xmp", "img_1.xmp", "IMG_2.jpg"};

QStringList Sorted(QStringList names)
{
    names.sort();
    return names;
}

QStringList LogLinesStartingWith(const RunFixture& r, const QString& start)
{
    QStringList lines;
    for (const QString& line : r.log()) {
        if (line.startsWith(start))
            lines.append(line);
    }
    return lines;
}

} // namespace

class TestPairsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listedPreviewedRenamedAndUndone();
    void groupRefusedWhole_data();
    void groupRefusedWhole();
    void droppedTakesTheGroup_data();
    void droppedTakesTheGroup();
    void offListsEveryFileAlone();
};

void TestPairsWindow::listedPreviewedRenamedAndUndone()
{
    RunFixture r;
    QVERIFY(WritePhotos(r.photos, Pictures));
    r.form().companionsCheckBox->click();
    QVERIFY(r.queueAll(r.photos));

    QCOMPARE(r.listedNames(), QStringList({"IMG_1.JPG", "IMG_2.jpg"}));
    QCOMPARE(TypeText(r.form().folderRows->rows().first()), QStringLiteral("JPEG image +3"));
    QCOMPARE(r.queueNames(), QStringList({"IMG_1.JPG", "IMG_2.jpg"}));

    r.form().previewButton->click();
    QVERIFY(testsupport::WaitIdle(r.form()));
    const QStringList lines = r.form().outputListBox->lines().toStringList();
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.first(), r.photos + "T1.JPG");
    QCOMPARE(Sorted(lines.mid(1, 3)),
             QStringList({r.photos + "T1.CR2.xmp", r.photos + "T1.cr2", r.photos + "T1.xmp"}));
    QCOMPARE(lines.last(), r.photos + "T2.jpg");

    r.run();
    QCOMPARE(Sorted(FilesIn(r.photos)),
             Sorted({"T1.CR2.xmp", "T1.cr2", "T1.JPG", "T1.xmp", "T2.jpg"}));
    QCOMPARE(ReadFile(r.photos + "T1.CR2.xmp"), PhotoBytes("IMG_1.CR2.xmp"));
    QCOMPARE(ReadFile(r.photos + "T1.xmp"), PhotoBytes("img_1.xmp"));
    QCOMPARE(r.listedNames(), QStringList({"T1.JPG", "T2.jpg"}));
    QCOMPARE(TypeText(r.form().folderRows->rows().first()), QStringLiteral("JPEG image +3"));
    // The queue follows the group under its new names, and back under its old ones: each
    // preview names the files that are there.
    r.form().previewButton->click();
    QVERIFY(testsupport::WaitIdle(r.form()));
    QCOMPARE(r.form().outputListBox->lines().toStringList(), lines);

    r.form().undoLastRun();
    QVERIFY(testsupport::WaitIdle(r.form()));
    QCOMPARE(Sorted(FilesIn(r.photos)), Sorted(Pictures));
    for (const QString& name : Pictures)
        QCOMPARE(ReadFile(r.photos + name), PhotoBytes(name));
    QCOMPARE(r.queueNames(), QStringList({"IMG_1.JPG", "IMG_2.jpg"}));
    r.form().previewButton->click();
    QVERIFY(testsupport::WaitIdle(r.form()));
    QCOMPARE(r.form().outputListBox->lines().toStringList(), lines);
}

void TestPairsWindow::groupRefusedWhole_data()
{
    QTest::addColumn<bool>("copy");
    QTest::newRow("in place") << false;
    QTest::newRow("copy") << true;
}

// One member's new path is taken: no member of the group is touched, each gets its line, and
// the run goes on with the other files.
void TestPairsWindow::groupRefusedWhole()
{
    QFETCH(bool, copy);
    RunFixture r;
    QVERIFY(WritePhotos(r.photos, {"IMG_1.JPG", "IMG_1.CR2", "IMG_1.xmp", "IMG_2.jpg"}));
    const QString target = copy ? r.out : r.photos;
    QVERIFY(testsupport::WriteFile(target + "T1.xmp", "in the way"));
    r.form().companionsCheckBox->click();
    if (copy)
        r.copyInto(r.out);
    QVERIFY(r.queueAll(r.photos));
    r.run();

    const QStringList refused = LogLinesStartingWith(r, "Rename refused:");
    QCOMPARE(refused.size(), 3);
    for (const QString& name : QStringList{"IMG_1.JPG", "IMG_1.CR2", "IMG_1.xmp"}) {
        QCOMPARE(ReadFile(r.photos + name), PhotoBytes(name));
        QCOMPARE(refused.filter(r.photos + name + " To ").size(), 1);
    }
    QCOMPARE(ReadFile(target + "T1.xmp"), QByteArray("in the way"));
    QVERIFY(!QFile::exists(target + "T1.JPG") && !QFile::exists(target + "T1.CR2"));
    QCOMPARE(ReadFile(target + "T2.jpg"), PhotoBytes("IMG_2.jpg"));
}

void TestPairsWindow::droppedTakesTheGroup_data()
{
    QTest::addColumn<QString>("dropped"); // below photos/
    QTest::addColumn<QStringList>("queued");
    QTest::newRow("a sidecar") << "img_1.xmp" << QStringList{"IMG_1.JPG"};
    QTest::newRow("the lead") << "IMG_1.JPG" << QStringList{"IMG_1.JPG"};
    QTest::newRow("the folder") << "" << QStringList{"IMG_1.JPG", "IMG_2.jpg"};
}

// Files dragged from a file manager onto the queue come in as the list shows them: a member
// brings its group's lead, which takes the whole group with it.
void TestPairsWindow::droppedTakesTheGroup()
{
    QFETCH(QString, dropped);
    QFETCH(QStringList, queued);
    RunFixture r;
    QVERIFY(WritePhotos(r.photos, Pictures));
    r.form().companionsCheckBox->click();
    r.form().dropOnQueue({r.photos + dropped});
    QCOMPARE(r.queueNames(), queued);
    QCOMPARE(Sorted(r.form().queue->row(0).Companions),
             QStringList({"IMG_1.CR2.xmp", "IMG_1.cr2", "img_1.xmp"}));
}

// Unchecked, the program lists and renames as it always did: a RAW beside its JPEG stays.
void TestPairsWindow::offListsEveryFileAlone()
{
    RunFixture r;
    QVERIFY(WritePhotos(r.photos, {"IMG_1.JPG", "IMG_1.CR2", "IMG_2.jpg"}));
    QVERIFY(!r.form().companionsCheckBox->isChecked());
    QVERIFY(r.queueAll(r.photos));
    QCOMPARE(TypeText(r.form().folderRows->rows().first()), QStringLiteral("JPEG image"));
    r.run();
    QCOMPARE(FilesIn(r.photos), QStringList({"IMG_1.CR2", "T1.JPG", "T2.jpg"}));
}

QTEST_MAIN(TestPairsWindow)
#include "test_pairs_window.moc"
