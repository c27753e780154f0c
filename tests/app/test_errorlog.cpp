/*
 * Drives the window's error log: how lines are added, escaped and cleared, and how its tab caption
 * blinks after a new line. Most blink tests call blinkLogTab() themselves in place of the timer,
 * which makes the count of ticks exact. The last two run the event loop, for the real timer and
 * for the layout of the scroll bar.
 */
#include "TestSupport.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using testsupport::WindowFixture;

class TestErrorLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void appendsLinesUnchanged();
    void emptyLineIntoEmptyLog();
    void oneLinePerEvent_data();
    void oneLinePerEvent();
    void blinksSixTicks();
    void newLineRestartsCountNotRhythm();
    void clearKeepsBlinkGoing();
    void blinkEndsOnItsOwn();
    void scrollBarWhenLinesPassTheView();

private:
    // The log page is found by position, so moving the tabs means changing the index here.
    static QString caption(const MainWindow& w) { return w.workTabs->tabText(3); }
};

void TestErrorLog::appendsLinesUnchanged()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    w.LogError(QStringLiteral("same"));
    w.LogError(QStringLiteral("same"));
    w.LogError(QString());
    w.LogError(QStringLiteral("  padded  "));
    // Repeated and empty lines are kept, and so are the blanks around a line.
    QCOMPARE(w.logText->toPlainText(), QStringLiteral("same\nsame\n\n  padded  "));
    QCOMPARE(w.workTabs->currentIndex(), 0); // the log tab is not brought to the front
    QVERIFY(!w.clearLogBeforeRunCheck->isChecked());
}

void TestErrorLog::emptyLineIntoEmptyLog()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    w.LogError(QString());
    w.LogError(QStringLiteral("b"));
    // The leading break shows that the empty first line took a row of its own, though the log's
    // text was still empty after it.
    QCOMPARE(w.logText->toPlainText(), QStringLiteral("\nb"));
    w.clearLog();
    w.LogError(QString());
    w.LogError(QString());
    // An empty document already has one block, so it takes two empty lines to show that both were
    // counted.
    QCOMPARE(w.logText->blockCount(), 2);
    w.clearLog();
    w.LogError(QStringLiteral("a"));
    // After a clear the next line is again the first, with no break before it.
    QCOMPARE(w.logText->toPlainText(), QStringLiteral("a"));
}

void TestErrorLog::oneLinePerEvent_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    // The input holds a real line feed, the expected text a backslash and an n.
    QTest::newRow("line feed") << "Duplicat file name:/p/a\nb.jpg"
                               << "Duplicat file name:/p/a\\nb.jpg";
    QTest::newRow("carriage return") << "a\rb"
                                     << "a\\rb";
    QTest::newRow("line separator") << QString::fromUtf8("a\u2028b") << "a\\u2028b";
    QTest::newRow("paragraph separator") << QString::fromUtf8("a\u2029b") << "a\\u2029b";
    // A backslash is not doubled, so this line looks the same in the log as one with a line feed
    // between a and b.
    QTest::newRow("backslash shown as itself") << "a\\nb"
                                               << "a\\nb";
}

void TestErrorLog::oneLinePerEvent()
{
    QFETCH(QString, line);
    QFETCH(QString, shown);
    WindowFixture f;
    MainWindow& w = *f.form;
    w.LogError(line);
    // One block means that no separator got through to split the line.
    QCOMPARE(w.logText->blockCount(), 1);
    QCOMPARE(w.logText->toPlainText(), shown);
}

void TestErrorLog::blinksSixTicks()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    w.LogError(QStringLiteral("x"));
    QVERIFY(w.logTimer->isActive());
    QCOMPARE(w.logTimer->interval(), 300);
    QStringList seen;
    for (int tick = 0; tick < 6; ++tick) {
        w.blinkLogTab();
        seen << caption(w);
    }
    // Odd ticks blank the caption and even ones bring it back, so an even total ends with the
    // caption readable.
    QCOMPARE(seen, (QStringList{"   ", "Error Log", "   ", "Error Log", "   ", "Error Log"}));
    QVERIFY(!w.logTimer->isActive());
    QCOMPARE(w.state.BlinkCount, 0);
}

void TestErrorLog::newLineRestartsCountNotRhythm()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    w.LogError(QStringLiteral("first"));
    const int timerId = w.logTimer->timerId();
    w.blinkLogTab();
    w.blinkLogTab();
    w.LogError(QStringLiteral("second"));
    // Two ticks had brought the count from 6 to 4; the second line sets it back to 6.
    QCOMPARE(w.state.BlinkCount, 6);
    // A restarted QTimer gets a new id, so an equal id means that the running interval was left
    // alone.
    QCOMPARE(w.logTimer->timerId(), timerId); // not restarted
    // Five ticks leave one to go, and the sixth stops the timer.
    for (int tick = 0; tick < 5; ++tick)
        w.blinkLogTab();
    QVERIFY(w.logTimer->isActive());
    w.blinkLogTab();
    QVERIFY(!w.logTimer->isActive());
    QCOMPARE(caption(w), QStringLiteral("Error Log"));
}

void TestErrorLog::clearKeepsBlinkGoing()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    w.LogError(QStringLiteral("x"));
    w.blinkLogTab();
    w.clearLog();
    QVERIFY(w.logText->toPlainText().isEmpty());
    QVERIFY(w.logTimer->isActive());
    // One tick took the count from 6 to 5, and clearing the text leaves it there.
    QCOMPARE(w.state.BlinkCount, 5);
}

void TestErrorLog::blinkEndsOnItsOwn()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    QSignalSpy ticks(w.logTimer, &QTimer::timeout);
    w.LogError(QStringLiteral("x"));
    // Six ticks of 300 ms take about 1.8 seconds; the limit leaves room for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(!w.logTimer->isActive(), 10000);
    QCOMPARE(ticks.count(), 6);
    QCOMPARE(caption(w), QStringLiteral("Error Log"));
}

// Early lines scrolled out of view are reachable, and the bar says they are there.
void TestErrorLog::scrollBarWhenLinesPassTheView()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    // Widgets on a tab page that is not current are not visible, so the scroll bar can be judged
    // only with the log in front.
    w.workTabs->setCurrentWidget(w.errorLogTab);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.LogError(QStringLiteral("one line"));
    QTRY_VERIFY(w.logText->verticalScrollBar()->maximum() == 0);
    QVERIFY(!w.logText->verticalScrollBar()->isVisible());
    for (int i = 0; i < 200; ++i)
        w.LogError(QStringLiteral("line %1").arg(i));
    // Retried, since the bar's range and visibility may settle only once events are handled.
    QTRY_VERIFY(w.logText->verticalScrollBar()->isVisible());
    QVERIFY(w.logText->verticalScrollBar()->maximum() > 0);
}

QTEST_MAIN(TestErrorLog)
#include "test_errorlog.moc"
