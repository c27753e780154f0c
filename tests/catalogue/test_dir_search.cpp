#include "platform/DirSearch.h"

#include <QTest>

class TestDirSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchesMask_data();
    void matchesMask();
    void sortNames_data();
    void sortNames();
};

void TestDirSearch::matchesMask_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<bool>("matches");
    const QString jpegMask = QStringLiteral("*.j*g");
    QTest::newRow("jpg") << "a.jpg" << jpegMask << true;
    QTest::newRow("JPEG") << "A.JPEG" << jpegMask << true;
    QTest::newRow("star takes dots") << "a.b.jpg" << jpegMask << true;
    QTest::newRow("star runs past later dots") << "a.jpeg.png" << jpegMask << true;
    QTest::newRow("no j after a dot") << "a.png" << jpegMask << false;
    QTest::newRow("must end in g") << "a.jpgx" << jpegMask << false;
    QTest::newRow("no dot") << "ajpg" << jpegMask << false;
    QTest::newRow("star may be empty") << ".jg" << jpegMask << true;
    QTest::newRow("question is one char") << "ab.txt"
                                          << "a?.txt" << true;
    QTest::newRow("question is not zero chars") << "a.txt"
                                                << "a?.txt" << false;
    QTest::newRow("question is not two chars") << "abc.txt"
                                               << "a?.txt" << false;
    QTest::newRow("backtracking") << "aXbXc"
                                  << "a*b*c" << true;
    QTest::newRow("star alone") << "anything.at.all"
                                << "*" << true;
    QTest::newRow("empty mask") << "a"
                                << "" << false;
    QTest::newRow("non-ascii case")
        << QString::fromUtf8("ÉTÉ.JPG") << QString::fromUtf8("été.*") << true;
}

void TestDirSearch::matchesMask()
{
    QFETCH(QString, name);
    QFETCH(QString, mask);
    QFETCH(bool, matches);
    QCOMPARE(platform::MatchesMask(name, mask), matches);
}

void TestDirSearch::sortNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("marks after letters")
        << QStringList{"_DSC0001.JPG", "dsc_0003.jpg", "[a].jpg", "DSC_0002.JPG", "b.jpg"}
        << QStringList{"b.jpg", "DSC_0002.JPG", "dsc_0003.jpg", "[a].jpg", "_DSC0001.JPG"};
    QTest::newRow("ties by exact name") << QStringList{"b.jpg", "a.jpg", "B.jpg", "A.jpg"}
                                        << QStringList{"A.jpg", "a.jpg", "B.jpg", "b.jpg"};
    QTest::newRow("digits by code")
        << QStringList{"a2.jpg", "a10.jpg", "a.jpg"} << QStringList{"a.jpg", "a10.jpg", "a2.jpg"};
    QTest::newRow("one code unit at a time")
        << QStringList{QString::fromUtf8("stra\u00dfa.jpg"), "strast.jpg"}
        << QStringList{"strast.jpg", QString::fromUtf8("stra\u00dfa.jpg")};
}

void TestDirSearch::sortNames()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, sorted);
    platform::SortNames(names);
    QCOMPARE(names, sorted);
    for (qsizetype i = 1; i < sorted.size(); ++i)
        QVERIFY(platform::NameLess(sorted[i - 1], sorted[i]));
}

QTEST_APPLESS_MAIN(TestDirSearch)
#include "test_dir_search.moc"
