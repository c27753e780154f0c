/*
 * Checks that the three example names in the main window follow the naming choices. A test makes a
 * new window through WindowFixture, changes its controls by typed text, clicks or setValue, and
 * reads the labels straight after, without waiting for the event loop. The labels therefore have
 * to be updated within the change itself. As rows share no window, a row starts from the defaults,
 * which the row named initial shows to give 1, 2 and 3.
 */
#include "TestSupport.h"
#include "app/SpinEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <limits>

using testsupport::WindowFixture;

class TestExamples : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followScheme_data();
    void followScheme();
    void characterBoxesExcludeEachOther();
    void followValuesSetByTheProgram_data();
    void followValuesSetByTheProgram();
    void hugeDigitCountStopsAtANameLength();
    void showPrefixAsPlainText();
};

namespace {

// Goes through the inner line edit as typing does, without Enter or a change of focus, so the
// labels have to react to the text itself. The box must have a QLineEdit child, as the pointer is
// used at once.
void typeInto(SpinEdit* box, int value)
{
    box->findChild<QLineEdit*>()->setText(QString::number(value));
}

QStringList examples(const MainWindow& w)
{
    return {w.firstExampleLabel->text(), w.secondExampleLabel->text(), w.thirdExampleLabel->text()};
}

} // namespace

// No row sets the date, so 20090628 has to come from the fixture's window.
void TestExamples::followScheme_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("date");
    QTest::addColumn<bool>("dash");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("increment");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("initial") << "" << false << false << 1 << 1 << 1
                             << QStringList{"1.jpg", "2.jpg", "3.jpg"};
    QTest::newRow("trip") << "Trip" << true << true << 1 << 1 << 3
                          << QStringList{"Trip-20090628-001.jpg", "Trip-20090628-002.jpg",
                                         "Trip-20090628-003.jpg"};
    QTest::newRow("prefix trimmed") << "  My Trip " << false << false << 1 << 1 << 1
                                    << QStringList{"My Trip1.jpg", "My Trip2.jpg", "My Trip3.jpg"};
    QTest::newRow("blanks only") << "   " << false << false << 1 << 1 << 1
                                 << QStringList{"1.jpg", "2.jpg", "3.jpg"};
    // A prefix of blanks is not empty, so its separator stays although the text is trimmed away.
    // With the empty prefix of the next row no separator is added.
    QTest::newRow("blanks only, dash")
        << "   " << false << true << 1 << 1 << 1 << QStringList{"-1.jpg", "-2.jpg", "-3.jpg"};
    QTest::newRow("separator alone")
        << "" << false << true << 1 << 1 << 1 << QStringList{"1.jpg", "2.jpg", "3.jpg"};
    QTest::newRow("date and separator")
        << "" << true << true << 1 << 1 << 1
        << QStringList{"20090628-1.jpg", "20090628-2.jpg", "20090628-3.jpg"};
    QTest::newRow("five digits") << "" << false << false << 1000 << 1 << 5
                                 << QStringList{"01000.jpg", "01001.jpg", "01002.jpg"};
    QTest::newRow("thousands") << "" << false << false << 1000 << 1000 << 1
                               << QStringList{"1000.jpg", "2000.jpg", "3000.jpg"};
}

void TestExamples::followScheme()
{
    QFETCH(QString, prefix);
    QFETCH(bool, date);
    QFETCH(bool, dash);
    QFETCH(int, start);
    QFETCH(int, increment);
    QFETCH(int, digits);
    QFETCH(QStringList, labels);
    WindowFixture f;
    MainWindow& w = *f.form;
    w.prefixEdit->setText(prefix);
    // click() toggles, so this relies on both boxes being unchecked in a new window.
    if (date)
        w.addDateCheck->click();
    if (dash)
        w.dashSeparatorCheck->click();
    typeInto(w.startSpin, start);
    typeInto(w.incrementSpin, increment);
    typeInto(w.digitsSpin, digits);
    QCOMPARE(examples(w), labels);
}

void TestExamples::characterBoxesExcludeEachOther()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    w.prefixEdit->setText(QStringLiteral("A"));
    w.dashSeparatorCheck->click();
    QCOMPARE(w.firstExampleLabel->text(), QStringLiteral("A-1.jpg"));
    w.underscoreSeparatorCheck->click();
    QVERIFY(!w.dashSeparatorCheck->isChecked());
    QCOMPARE(w.firstExampleLabel->text(), QStringLiteral("A_1.jpg"));
    w.underscoreSeparatorCheck->click(); // unchecking leaves the other as it is
    QVERIFY(!w.dashSeparatorCheck->isChecked());
    QCOMPARE(w.firstExampleLabel->text(), QStringLiteral("A1.jpg"));
}

void TestExamples::followValuesSetByTheProgram_data()
{
    QTest::addColumn<QString>("spin");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("labels");
    // The first column holds Qt object names. With an increment of 5 the labels are 1, 1 + 5 = 6
    // and 1 + 10 = 11.
    QTest::newRow("start") << "SpinEdit1" << 7 << QStringList{"7.jpg", "8.jpg", "9.jpg"};
    QTest::newRow("increment") << "SpinEdit2" << 5 << QStringList{"1.jpg", "6.jpg", "11.jpg"};
    QTest::newRow("digits") << "SpinEdit3" << 3 << QStringList{"001.jpg", "002.jpg", "003.jpg"};
}

void TestExamples::followValuesSetByTheProgram()
{
    QFETCH(QString, spin);
    QFETCH(int, value);
    QFETCH(QStringList, labels);
    WindowFixture f;
    MainWindow& w = *f.form;
    w.findChild<SpinEdit*>(spin)->setValue(value);
    QCOMPARE(examples(w), labels);
}

void TestExamples::hugeDigitCountStopsAtANameLength()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    typeInto(w.digitsSpin, std::numeric_limits<int>::max());
    // The counter is padded to 255 characters, 254 zeros and the 1, and the extension comes on
    // top. Without a limit the padding would ask for about two thousand million characters.
    QCOMPARE(w.firstExampleLabel->text(), QString(254, QLatin1Char('0')) + QStringLiteral("1.jpg"));
    typeInto(w.digitsSpin, 4);
    QCOMPARE(w.firstExampleLabel->text(), QStringLiteral("0001.jpg"));
}

void TestExamples::showPrefixAsPlainText()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    w.prefixEdit->setText(QStringLiteral("<b>Trip</b>"));
    for (const QLabel* label : {w.firstExampleLabel, w.secondExampleLabel, w.thirdExampleLabel}) {
        // QLabel's default format would detect the tags and show bold text, while text() returns
        // the same string either way, so the format is checked as well.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(label->text().startsWith(QStringLiteral("<b>Trip</b>")));
    }
}

QTEST_MAIN(TestExamples)
#include "test_examples.moc"
