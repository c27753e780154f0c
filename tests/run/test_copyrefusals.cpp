/*
 * Gives the copy refusal checks plain lists and compares the row numbers they return, without a
 * window or files on disk. A row can be refused because its target is a listed file, a queued
 * file, the same file under another path, or the target of another row. Whole lists are compared,
 * so the order of the numbers and their repeats are part of what the checks must keep.
 */
#include "run/CopyRefusals.h"

#include <QTest>

using Rows = QVector<int>;
using Id = std::optional<platform::FileIdentity>;

class TestCopyRefusals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void byFolder_data();
    void byFolder();
    void byQueue_data();
    void byQueue();
    void bySameFile();
    void bySharedOutput_data();
    void bySharedOutput();
};

void TestCopyRefusals::byFolder_data()
{
    QTest::addColumn<QStringList>("folder");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<Rows>("refused");
    const QStringList lines{"/out/T_1.jpg", "/out/T_2.JPG", "/out/T_3.jpg"};
    QTest::newRow("nothing listed") << QStringList() << lines << Rows();
    QTest::newRow("no listed file is a target")
        << QStringList{"/out/a.jpg", "/photos/T_1.jpg"} << lines << Rows();
    QTest::newRow("listed copies, in folder-list order")
        << QStringList{"/out/a.jpg", "/out/T_3.jpg", "/out/T_1.jpg"} << lines << Rows{2, 0};
    QTest::newRow("letter case ignored")
        << QStringList{"/OUT/t_2.jpg", "/Out/T_1.JPG"} << lines << Rows{1, 0};
    QTest::newRow("first matching line")
        << QStringList{"/out/x.jpg"} << QStringList{"/out/a.jpg", "/out/X.jpg", "/out/x.JPG"}
        << Rows{1};
}

void TestCopyRefusals::byFolder()
{
    QFETCH(QStringList, folder);
    QFETCH(QStringList, lines);
    QFETCH(Rows, refused);
    QCOMPARE(RefusedByFolder(folder, lines), refused);
}

void TestCopyRefusals::byQueue_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<Rows>("refused");
    QTest::newRow("no clash") << QStringList{"/out/T_1.jpg", "/out/T_2.jpg"}
                              << QStringList{"/in/a.jpg", "/in/b.jpg"} << Rows();
    QTest::newRow("a file copied onto itself") << QStringList{"/out/T_1.jpg", "/out/b.jpg"}
                                               << QStringList{"/in/a.jpg", "/out/b.jpg"} << Rows{1};
    QTest::newRow("onto another queued file: both rows")
        << QStringList{"/out/b.jpg", "/out/T_2.jpg"} << QStringList{"/in/a.jpg", "/out/b.jpg"}
        << Rows{1, 0};
    QTest::newRow("letter case ignored") << QStringList{"/in/a.jpg", "/OUT/B.JPG"}
                                         << QStringList{"/In/A.JPG", "/out/b.jpg"} << Rows{0, 1};
    QTest::newRow("chain, in line order")
        << QStringList{"/in/b.jpg", "/in/c.jpg", "/out/x.jpg"}
        << QStringList{"/in/a.jpg", "/in/b.jpg", "/in/c.jpg"} << Rows{1, 0, 2, 1};
    // Sources 1 and 2 both match, and only the first is paired with row 0.
    QTest::newRow("first matching source")
        << QStringList{"/in/x.jpg"} << QStringList{"/in/a.jpg", "/in/X.jpg", "/in/x.jpg"}
        << Rows{1, 0};
}

void TestCopyRefusals::byQueue()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, sources);
    QFETCH(Rows, refused);
    QCOMPARE(RefusedByQueue(lines, sources), refused);
}

void TestCopyRefusals::bySameFile()
{
    // c shares its second number with a and differs in the first, so a match must compare both.
    const platform::FileIdentity a{1, 10}, b{1, 11}, c{2, 10};
    // Row 0 reaches row 1's file by another path, row 1 its own, row 2 nothing queued, row 3
    // (already refused) row 0's file, row 4 has no target yet.
    const QVector<Id> targets{b, b, c, a, std::nullopt};
    const QVector<Id> sources{a, b, std::nullopt, Id(a), a};
    // Row 0 gives 1, 0 and row 1 gives itself once. Row 4 has no target and must not match the
    // missing identity of row 2.
    QCOMPARE(RefusedBySameFile(targets, sources, {true, true, true, false, true}), (Rows{1, 0, 1}));
    // With rows 0 and 1 refused already, row 3 is looked at: its target a is found first at source
    // 0, which still counts though its row is refused.
    QCOMPARE(RefusedBySameFile(targets, sources, {false, false, true, true, true}), (Rows{0, 3}));
}

void TestCopyRefusals::bySharedOutput_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QVector<bool>>("copying");
    QTest::addColumn<Rows>("refused");
    QTest::newRow("all apart") << QStringList{"/o/T1.jpg", "/o/T2.jpg"} << QVector<bool>{1, 1}
                               << Rows();
    // Rows 0 and 2 share T1.jpg, rows 1 and 4 share T2.jpg; the numbers come in rising order and
    // not group by group.
    QTest::newRow("every row of a group, in row order")
        << QStringList{"/o/T1.jpg", "/o/T2.jpg", "/o/T1.jpg", "/o/T3.jpg", "/o/T2.jpg"}
        << QVector<bool>{1, 1, 1, 1, 1} << Rows{0, 1, 2, 4};
    QTest::newRow("letter case ignored")
        << QStringList{"/o/T1.jpg", "/O/t1.JPG"} << QVector<bool>{1, 1} << Rows{0, 1};
    // Row 0 is not reported again, but its line still counts, so rows 1 and 2 are refused with it.
    QTest::newRow("a row refused before keeps its group refused")
        << QStringList{"/o/T1.jpg", "/o/T1.jpg", "/o/T1.jpg"} << QVector<bool>{0, 1, 1}
        << Rows{1, 2};
    // One copying row is enough for a refusal when its partner was refused earlier.
    QTest::newRow("the other of a pair refused before")
        << QStringList{"/o/T1.jpg", "/o/T1.jpg"} << QVector<bool>{1, 0} << Rows{0};
}

void TestCopyRefusals::bySharedOutput()
{
    QFETCH(QStringList, lines);
    QFETCH(QVector<bool>, copying);
    QFETCH(Rows, refused);
    QCOMPARE(RefusedBySharedOutput(lines, copying), refused);
}

QTEST_GUILESS_MAIN(TestCopyRefusals)
#include "test_copyrefusals.moc"
