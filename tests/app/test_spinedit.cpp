#include "TestSupport.h"
#include "app/SpinEdit.h"

#include <QLineEdit>
#include <QTest>

class TestSpinEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsText_data();
    void readsText();
    void clampsOnArrowsAndLeaving_data();
    void clampsOnArrowsAndLeaving();
};

void TestSpinEdit::readsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("number") << "42" << 42;
    QTest::newRow("plus sign") << "+7" << 7;
    QTest::newRow("out of range while typing") << "5000" << 5000;
    QTest::newRow("negative while typing") << "-3" << -3;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("letters") << "abc" << 1;
    QTest::newRow("number then letters") << "12a" << 1;
    QTest::newRow("beyond 32 bits") << "99999999999" << 1;
}

void TestSpinEdit::readsText()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(ReadSpinText(text), value);
    SpinEdit box;
    box.setRange(1, 1000);
    QLineEdit* edit = box.findChild<QLineEdit*>();
    edit->setText(text);
    QCOMPARE(box.Value(), value);
}

void TestSpinEdit::clampsOnArrowsAndLeaving_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("after");
    QTest::newRow("leave above range") << "5000" << 0 << 5;
    QTest::newRow("leave below range") << "-9" << 0 << 1;
    QTest::newRow("leave with letters") << "zz" << 0 << 1;
    QTest::newRow("up at the top") << "5" << 1 << 5;
    QTest::newRow("up from above range") << "80" << 1 << 5;
    QTest::newRow("down inside") << "3" << -1 << 2;
    QTest::newRow("down at the bottom") << "1" << -1 << 1;
}

void TestSpinEdit::clampsOnArrowsAndLeaving()
{
    QFETCH(QString, typed);
    QFETCH(int, steps);
    QFETCH(int, after);
    QWidget host;
    auto* box = new SpinEdit(&host);
    auto* other = new QLineEdit(&host);
    box->setRange(1, 5);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    box->setFocus();
    QLineEdit* edit = box->findChild<QLineEdit*>();
    edit->setText(typed);
    if (steps != 0)
        box->stepBy(steps);
    else
        other->setFocus();
    QTRY_COMPARE(box->Value(), after);
}

QTEST_MAIN(TestSpinEdit)
#include "test_spinedit.moc"
