#include "platform/DirSearch.h"

#include <QTest>

class TestDirSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchesMask_data();
    void matchesMask();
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

void TestDirSearch::sortNames()
{
    QStringList names{"b.jpg", "a.jpg", "B.jpg", "A.jpg", "_x.jpg", "a10.jpg", "a2.jpg"};
    platform::SortNames(names);
    QCOMPARE(names,
             QStringList({"_x.jpg", "A.jpg", "a.jpg", "a10.jpg", "a2.jpg", "B.jpg", "b.jpg"}));
}

QTEST_APPLESS_MAIN(TestDirSearch)
#include "test_dir_search.moc"
