/*
 * Checks what a screen reader would be told about the window's controls: their names, and for the
 * lists and the picture also a description. Each test makes its own WindowFixture and reads the
 * text through AccessibleText, which asks the toolkit's accessibility interface. A name taken from
 * a buddy label or a caption therefore counts as much as one set by hand.
 */
#include "TestSupport.h"
#include "app/OutputListBox.h"
#include "preview/PictureView.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

using testsupport::WindowFixture;

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyFocusableControlIsNamed();
    void labelNamesItsField_data();
    void labelNamesItsField();
    void signCaptionsReadTheirHint();
    void listsAndPictureAreDescribed();
};

namespace {

QString AccessibleText(QWidget* widget, QAccessible::Text text)
{
    // The toolkit owns the interface, so it is not deleted here. A widget without one yields an
    // empty string, which the tests count as a missing name or description.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    return a ? a->text(text) : QString();
}

} // namespace

// Walks the whole window, so that controls added later are held to it too.
void TestAccessibility::everyFocusableControlIsNamed()
{
    WindowFixture f;
    f.form->show();
    QStringList unnamed;
    int checked = 0;
    for (QWidget* w : f.form->findChildren<QWidget*>()) {
        // A focus proxy's target is checked in its place.
        if (w->focusPolicy() == Qt::NoFocus || w->focusProxy())
            continue;
        // Counted before the name is looked at, so that the total covers named and unnamed
        // controls alike.
        ++checked;
        // A name of blanks alone counts as none. Failures are gathered, so one run lists all the
        // unnamed controls with their class, even those without an object name.
        if (AccessibleText(w, QAccessible::Name).trimmed().isEmpty())
            unnamed.append(QStringLiteral("%1 (%2)").arg(
                w->objectName(), QString::fromLatin1(w->metaObject()->className())));
    }
    // Guards against an empty pass: had the search found hardly any controls, the list of unnamed
    // ones would be empty too.
    QVERIFY(checked > 20);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

void TestAccessibility::labelNamesItsField_data()
{
    // The first two columns are object names for findChild(), the third the exact text expected,
    // so a reworded caption needs its row changed as well.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::newRow("filter") << "Label8"
                            << "filterEdit"
                            << "Filter:";
    QTest::newRow("prefix") << "Label1"
                            << "Edit2"
                            << "Prefix";
    QTest::newRow("start") << "Label2"
                           << "SpinEdit1"
                           << "Start";
    QTest::newRow("increment") << "Label3"
                               << "SpinEdit2"
                               << "Increament";
    QTest::newRow("digits") << "Label4"
                            << "SpinEdit3"
                            << "Mni Digital";
    QTest::newRow("clock") << "clockLabel"
                           << "clockEdit"
                           << "Camera clock off by";
    QTest::newRow("scheme") << "schemeLabel"
                            << "schemeComboBox"
                            << "Scheme";
}

void TestAccessibility::labelNamesItsField()
{
    QFETCH(QString, label);
    QFETCH(QString, field);
    QFETCH(QString, name);
    WindowFixture f;
    auto* l = f.form->findChild<QLabel*>(label);
    auto* w = f.form->findChild<QWidget*>(field);
    QVERIFY(l && w);
    // The name alone could have been set on the field directly; this holds the label itself to
    // being tied to it.
    QCOMPARE(l->buddy(), w);
    QCOMPARE(AccessibleText(w, QAccessible::Name), name);
}

void TestAccessibility::signCaptionsReadTheirHint()
{
    WindowFixture f;
    QCOMPARE(AccessibleText(f.form->queueSelectedButton, QAccessible::Name),
             QStringLiteral("Add the selected images to 'Files to name' list"));
    QCOMPARE(AccessibleText(f.form->queueAllButton, QAccessible::Name),
             QStringLiteral("Add all images to 'Files to name' list"));
    // A worded caption is its own name.
    QCOMPARE(AccessibleText(f.form->clearQueueButton, QAccessible::Name), QStringLiteral("Clear"));
}

void TestAccessibility::listsAndPictureAreDescribed()
{
    WindowFixture f;
    // QVERIFY2 leaves the test at the first widget without a description, so later ones go
    // unreported until that one passes.
    for (QWidget* w : std::initializer_list<QWidget*>{f.form->folderTreeView,
                                                      f.form->folderListView, f.form->queueView,
                                                      f.form->outputListBox, f.form->pictureView})
        QVERIFY2(!AccessibleText(w, QAccessible::Description).isEmpty(),
                 qPrintable(w->objectName()));
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
