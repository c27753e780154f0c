/*
 * Runs two escaping functions over a table of texts. The data function fills rows of input, window
 * form and command-line form; the test body runs once per row and compares both results. The two
 * expected forms differ just in the rows whose input holds a backslash.
 */
#include "catalogue/EscapedForDisplay.h"

#include <QTest>

// The window shows a backslash as itself; the command line doubles it, so that its output
// reads back one way. Both escape what cannot be shown on one line.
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
    QTest::addColumn<QString>("printed");
    QTest::newRow("plain name") << "IMG_0001.jpg"
                                << "IMG_0001.jpg"
                                << "IMG_0001.jpg";
    QTest::newRow("letters and blanks kept")
        << QString::fromUtf8("Été  à Zürich.jpg") << QString::fromUtf8("Été  à Zürich.jpg")
        << QString::fromUtf8("Été  à Zürich.jpg");
    QTest::newRow("line feed, return, tab") << "a\nb\rc\td"
                                            << "a\\nb\\rc\\td"
                                            << "a\\nb\\rc\\td";
    QTest::newRow("separators") << QString::fromUtf8("a\u2028b\u2029c") << "a\\u2028b\\u2029c"
                                << "a\\u2028b\\u2029c";
    // The literal is cut after each hex escape because \x takes in as many hex digits as follow
    // it: "\x01b" in one piece would be the single character 0x1b.
    QTest::newRow("other controls") << QString::fromUtf8("a\x01"
                                                         "b\x7f"
                                                         "c\u0085d\u009e")
                                    << "a\\u0001b\\u007fc\\u0085d\\u009e"
                                    << "a\\u0001b\\u007fc\\u0085d\\u009e";
    QTest::newRow("backslash") << "A\\B.jpg"
                               << "A\\B.jpg"
                               << "A\\\\B.jpg";
    // The input is the four characters a, backslash, n, b and holds no line feed. Its window form
    // equals that of a real line feed between the same letters; the doubled backslash keeps the
    // printed forms apart.
    QTest::newRow("backslash before an escape's letters") << "a\\nb"
                                                          << "a\\nb"
                                                          << "a\\\\nb";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestEscapedForDisplay::escapes()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, printed);
    QCOMPARE(EscapedForDisplay(text), shown);
    QCOMPARE(EscapedForConsole(text), printed);
}

QTEST_APPLESS_MAIN(TestEscapedForDisplay)
#include "test_escaped_for_display.moc"
