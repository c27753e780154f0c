#include "catalogue/EscapedForDisplay.h"

#include <QTest>

class TestEscapedForDisplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void escapes_data();
    void escapes();
};

void TestEscapedForDisplay::escapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain name") << "IMG_0001.jpg"
                                << "IMG_0001.jpg";
    QTest::newRow("letters and blanks kept")
        << QString::fromUtf8("Été  à Zürich.jpg") << QString::fromUtf8("Été  à Zürich.jpg");
    QTest::newRow("line feed, return, tab") << "a\nb\rc\td"
                                            << "a\\nb\\rc\\td";
    QTest::newRow("separators") << QString::fromUtf8("a\u2028b\u2029c") << "a\\u2028b\\u2029c";
    QTest::newRow("other controls") << QString::fromUtf8("a\x01"
                                                         "b\x7f"
                                                         "c\u0085")
                                    << "a\\u0001b\\u007fc\\u0085";
    QTest::newRow("backslash reads back one way") << "a\\nb"
                                                  << "a\\\\nb";
    QTest::newRow("empty") << ""
                           << "";
}

void TestEscapedForDisplay::escapes()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(EscapedForDisplay(text), shown);
}

QTEST_APPLESS_MAIN(TestEscapedForDisplay)
#include "test_escaped_for_display.moc"
