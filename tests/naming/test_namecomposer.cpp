/*
 * Checks the functions that make the parts of a file name from a prefix, a date and a counter,
 * without a window. The slots come in pairs, one listing arguments with the wanted text and one
 * making the call. Read together, the rows fix the order of trimming and testing for emptiness,
 * and how the counter behaves at the ends of its range.
 */
#include "naming/NameComposer.h"

#include <QTest>
#include <limits>

class TestNameComposer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trimText_data();
    void trimText();
    void prefixPart_data();
    void prefixPart();
    void datePart_data();
    void datePart();
    void counterPart_data();
    void counterPart();
};

void TestNameComposer::trimText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("blanks") << "  Trip  "
                            << "Trip";
    QTest::newRow("control characters") << QString("\t\x01Trip\r\n") << "Trip";
    QTest::newRow("inner blanks stay") << " a b "
                                       << "a b";
    // The literal is split because the a would otherwise be read as a further hex digit of the
    // escape. QString::trimmed() would remove this blank, so it cannot replace TrimText.
    QTest::newRow("no-break space is not trimmed") << QString::fromUtf8("\xc2\xa0"
                                                                        "a")
                                                   << QString::fromUtf8("\xc2\xa0"
                                                                        "a");
    QTest::newRow("only blanks") << "   "
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestNameComposer::trimText()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(TrimText(text), trimmed);
}

void TestNameComposer::prefixPart_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QString>("part");
    QTest::newRow("no separator") << " Trip " << false << "Trip";
    QTest::newRow("separator") << " Trip " << true << "Trip-";
    QTest::newRow("empty with separator") << "" << true << "";
    // The prefix is tested for emptiness before it is trimmed, so blanks still bring the separator
    // along.
    QTest::newRow("blanks only with separator") << "   " << true << "-";
    QTest::newRow("blanks only without") << "   " << false << "";
}

void TestNameComposer::prefixPart()
{
    QFETCH(QString, prefix);
    QFETCH(bool, flag);
    QFETCH(QString, part);
    QCOMPARE(PrefixPart(prefix, flag ? QStringLiteral("-") : QString(), flag), part);
}

void TestNameComposer::datePart_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("addDate");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QString>("part");
    QTest::newRow("date and separator") << "20090628" << true << true << "20090628_";
    QTest::newRow("date alone") << " 20090628 " << true << false << "20090628";
    QTest::newRow("not wanted") << "20090628" << false << true << "";
    // Unlike a prefix, a date of blanks counts as empty and brings no separator.
    QTest::newRow("empty date never leaves a separator") << "  " << true << true << "";
}

void TestNameComposer::datePart()
{
    QFETCH(QString, date);
    QFETCH(bool, addDate);
    QFETCH(bool, flag);
    QFETCH(QString, part);
    QCOMPARE(DatePart(date, QStringLiteral("_"), addDate, flag), part);
}

void TestNameComposer::counterPart_data()
{
    constexpr qint32 max = std::numeric_limits<qint32>::max();
    QTest::addColumn<qint32>("start");
    QTest::addColumn<qint32>("increment");
    QTest::addColumn<qint32>("digits");
    QTest::addColumn<qint32>("n");
    QTest::addColumn<QString>("part");
    QTest::newRow("first") << 1 << 1 << 3 << 1 << "001";
    QTest::newRow("999") << 1 << 1 << 3 << 999 << "999";
    QTest::newRow("never shortened") << 1 << 1 << 3 << 1000 << "1000";
    // 5 + (3 - 1) * 10 = 25: n counts from 1.
    QTest::newRow("5 by 10") << 5 << 10 << 2 << 3 << "25";
    QTest::newRow("five digits") << 1000 << 1 << 5 << 1 << "01000";
    QTest::newRow("1000 by 1000") << 1000 << 1000 << 1 << 3 << "3000";
    // The text -5 has 2 characters, so one zero fills it up to 3, in front of the minus.
    QTest::newRow("minus counts in the length") << -5 << 1 << 3 << 1 << "0-5";
    QTest::newRow("at the limit") << max << 1 << 1 << 1 << "2147483647";
    QTest::newRow("wraps past the limit") << max << 1 << 1 << 2 << "-2147483648";
    // 1000 + 2999999 * 1000 is 3000000000, and less 2^32 that is -1294967296. Its 11 characters
    // need no padding to 5.
    QTest::newRow("big steps wrap") << 1000 << 1000 << 5 << 3000000 << "-1294967296";
    // The limit is 255 characters, so the digit counts 255, 1000 and the largest qint32 give the
    // same text.
    const QString longest = QString(254, QLatin1Char('0')) + QLatin1Char('1');
    QTest::newRow("padded up to a name's length") << 1 << 1 << 255 << 1 << longest;
    QTest::newRow("padding stops at a name's length") << 1 << 1 << 1000 << 1 << longest;
    QTest::newRow("huge digit count") << 1 << 1 << max << 1 << longest;
    // 253 zeros and the 2 characters of -1 again make 255.
    QTest::newRow("minus within the length")
        << -1 << 1 << 1000 << 1 << QString(253, QLatin1Char('0')) + QStringLiteral("-1");
}

void TestNameComposer::counterPart()
{
    QFETCH(qint32, start);
    QFETCH(qint32, increment);
    QFETCH(qint32, digits);
    QFETCH(qint32, n);
    QFETCH(QString, part);
    QCOMPARE(CounterPart(start, increment, digits, n), part);
}

QTEST_MAIN(TestNameComposer)
#include "test_namecomposer.moc"
