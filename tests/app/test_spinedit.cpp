/*
 * Checks how a SpinEdit reads typed text and when it forces the value into its range. Typed
 * numbers stand as they are, even out of range, until the focus leaves or an arrow key or button
 * is used; text that is no whole number reads as 1. Shown builds the small window that the key,
 * focus, mouse and signal tests share.
 */
#include "TestSupport.h"
#include "app/SpinEdit.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

class TestSpinEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsText_data();
    void readsText();
    void clampsOnKeysAndLeaving_data();
    void clampsOnKeysAndLeaving();
    void clampsOnArrowButtons_data();
    void clampsOnArrowButtons();
    void valueSetByTheProgramIsAChange();
};

// The box under test has range 1 to 1000, so 5000 and -3 show that reading does not clamp. A
// number too big for an int falls back to 1 like letters do, instead of wrapping round.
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
    // The text is checked twice: through the reading function alone, then through a box.
    QCOMPARE(ReadSpinText(text), value);
    SpinEdit box;
    box.setRange(1, 1000);
    // Text goes into the inner line edit, as typing does; setValue would clamp it to the range.
    QLineEdit* edit = box.findChild<QLineEdit*>();
    edit->setText(text);
    QCOMPARE(box.Value(), value);
}

namespace {

// A spin box with range 1..5 in a shown window beside another field, holding the typed text.
struct Shown
{
    QWidget host;
    // Both fields are children of host, which deletes them. host has to be declared first, as
    // these initialisers take its address.
    SpinEdit* box = new SpinEdit(&host);
    QLineEdit* other = new QLineEdit(&host);

    explicit Shown(const QString& typed)
    {
        box->setRange(1, 5);
        // Both fields start at the same corner and this one is stacked on top, so unmoved it would
        // take the clicks meant for the arrows.
        other->move(0, 40);
        host.show();
        box->setFocus();
        box->findChild<QLineEdit*>()->setText(typed);
    }

    // Asks the style where an arrow button lies, in the box's own coordinates, so that a click
    // hits it whatever the style. The option repeats the box's frame and button settings because
    // the rectangle depends on them.
    QRect arrow(QStyle::SubControl part) const
    {
        QStyleOptionSpinBox option;
        option.initFrom(box);
        option.rect = box->rect();
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        option.buttonSymbols = box->buttonSymbols();
        option.frame = box->hasFrame();
        return box->style()->subControlRect(QStyle::CC_SpinBox, &option, part, box);
    }
};

} // namespace

// From outside the range a step only goes to the nearest bound: 80 with Down gives 5, not 4, and
// -9 with Up gives 1, not 2. From inside it steps as usual, 3 to 2.
void TestSpinEdit::clampsOnKeysAndLeaving_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key"); // 0: focus moves to the other field
    QTest::addColumn<int>("after");
    QTest::newRow("leave above range") << "5000" << 0 << 5;
    QTest::newRow("leave below range") << "-9" << 0 << 1;
    QTest::newRow("leave with letters") << "zz" << 0 << 1;
    QTest::newRow("up at the top") << "5" << int(Qt::Key_Up) << 5;
    QTest::newRow("up from above range") << "80" << int(Qt::Key_Up) << 5;
    QTest::newRow("up from below range") << "-9" << int(Qt::Key_Up) << 1;
    QTest::newRow("down inside") << "3" << int(Qt::Key_Down) << 2;
    QTest::newRow("down at the bottom") << "1" << int(Qt::Key_Down) << 1;
    QTest::newRow("down from below range") << "0" << int(Qt::Key_Down) << 1;
    QTest::newRow("down from above range") << "80" << int(Qt::Key_Down) << 5;
}

void TestSpinEdit::clampsOnKeysAndLeaving()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, after);
    Shown s(typed);
    QVERIFY(QTest::qWaitForWindowExposed(&s.host));
    if (key != 0)
        QTest::keyClick(s.box, Qt::Key(key));
    else
        s.other->setFocus();
    // A focus change may take effect only when events are handled, hence the retry. Afterwards
    // Value(), which follows the text, and Qt's own value() have to agree.
    QTRY_COMPARE(s.box->Value(), after);
    QCOMPARE(s.box->value(), after);
}

void TestSpinEdit::clampsOnArrowButtons_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("after");
    QTest::newRow("up from above range") << "80" << true << 5;
    QTest::newRow("down from below range") << "0" << false << 1;
    QTest::newRow("up inside") << "2" << true << 3;
}

void TestSpinEdit::clampsOnArrowButtons()
{
    QFETCH(QString, typed);
    QFETCH(bool, up);
    QFETCH(int, after);
    Shown s(typed);
    QVERIFY(QTest::qWaitForWindowExposed(&s.host));
    const QRect arrow = s.arrow(up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown);
    // A style without arrow buttons gives an empty rectangle, and the click would then land
    // elsewhere.
    QVERIFY(arrow.isValid());
    QTest::mouseClick(s.box, Qt::LeftButton, {}, arrow.center());
    QCOMPARE(s.box->Value(), after);
}

void TestSpinEdit::valueSetByTheProgramIsAChange()
{
    Shown s(QStringLiteral("2"));
    // Created after Shown has set the range and the text, so those changes are not counted.
    // setValue(4) makes the count 1, the edit to 3 makes it 2.
    QSignalSpy changes(s.box, &SpinEdit::Change);
    s.box->setValue(4);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(s.box->Value(), 4);
    s.box->findChild<QLineEdit*>()->setText(QStringLiteral("3"));
    QCOMPARE(changes.count(), 2); // typing is one change, not two
}

QTEST_MAIN(TestSpinEdit)
#include "test_spinedit.moc"
