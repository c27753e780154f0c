/*
 * Takes a thousand queued files through an in-place rename, a copy and the same copy again,
 * comparing whole folders byte for byte after each run. The three runs share one fixture, queue
 * and log, so their order matters: the copy starts from the renamed files, and the repeat needs
 * the copies already there.
 */
#include "RunFixture.h"
#include "app/SpinEdit.h"
#include "queue/QueueModel.h"

#include <QLineEdit>
#include <QMap>
#include <QTest>

namespace {

constexpr int Count = 1000;

QString Numbered(const char* prefix, int n)
{
    // Four padded digits keep name order equal to number order, so row i of the queue is
    // sources.at(i).
    return QStringLiteral("%1%2.jpg").arg(QLatin1String(prefix)).arg(n, 4, 10, QLatin1Char('0'));
}

// Every file of the folder, and only those, with exactly the expected bytes.
void VerifyFolder(const QString& folder, const QMap<QString, QByteArray>& expected)
{
    QStringList names = FilesIn(folder);
    // FilesIn ignores letter case while the map's keys do not: T0008.jpg comes before p0006.jpg
    // only in the map, so the names are sorted again.
    names.sort();
    QCOMPARE(names, QStringList(expected.keys()));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(ReadFile(folder + it.key()) == it.value(), qPrintable(it.key()));
}

} // namespace

class TestBulkRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thousandFilesInPlaceThenCopied();
};

void TestBulkRun::thousandFilesInPlaceThenCopied()
{
    RunFixture r;
    QStringList sources;
    for (int i = 0; i < Count; ++i)
        sources.append(Numbered("p", i));
    QVERIFY(WritePhotos(r.photos, sources));
    QVERIFY(r.queueAll(r.photos));
    QCOMPARE(r.form().queue->size(), Count);
    r.form().digitsSpin->setValue(4);
    // A file that is not queued takes the name meant for row 6 after the queue was made.
    QVERIFY(testsupport::WriteFile(r.photos + "T0007.jpg", "bystander"));

    r.run();
    QCOMPARE(r.log(), QStringList{"Rename failed:" + r.photos + "T0007.jpg existed "});
    QMap<QString, QByteArray> inPhotos{{"T0007.jpg", "bystander"}};
    // Row i gets number i + 1, so row 6 wanted T0007.jpg and keeps p0006.jpg.
    for (int i = 0; i < Count; ++i)
        inPhotos.insert(i == 6 ? sources.at(i) : Numbered("T", i + 1), PhotoBytes(sources.at(i)));
    VerifyFolder(r.photos, inPhotos);
    for (int i = 0; i < Count; ++i)
        QCOMPARE(r.form().queue->row(i).path(),
                 r.photos + (i == 6 ? sources.at(i) : Numbered("T", i + 1)));

    QVERIFY(testsupport::WriteFile(r.out + "keep.jpg", "unrelated"));
    r.form().prefixEdit->setText("C");
    r.copyInto(r.out);
    r.run();
    // The log runs on from run to run: this is still the one line of the rename.
    QCOMPARE(r.log().size(), 1);
    QMap<QString, QByteArray> inOut{{"keep.jpg", "unrelated"}};
    // The number follows the row and not the old name, so row 6, still p0006.jpg, is copied to
    // C0007.jpg.
    for (int i = 0; i < Count; ++i)
        inOut.insert(Numbered("C", i + 1), PhotoBytes(sources.at(i)));
    VerifyFolder(r.out, inOut);
    VerifyFolder(r.photos, inPhotos);

    // Again while the list shows the copies: every copy is refused and nothing changes.
    QVERIFY(r.show(r.out));
    r.run();
    QCOMPARE(r.log().size(), 1 + Count);
    VerifyFolder(r.out, inOut);
    VerifyFolder(r.photos, inPhotos);
}

QTEST_MAIN(TestBulkRun)
#include "test_bulkrun.moc"
