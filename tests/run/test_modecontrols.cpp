/*
 * Checks the controls that choose between renaming in place and copying to a folder, and the two
 * buttons beside the output field. Each test clicks real buttons of a window of its own and reads
 * back captions, visibility and the field's text. Dialogs answers in place of the desktop: a test
 * sets the next answer before the click and takes the recorded boxes and opened addresses after
 * it.
 */
#include "TestSupport.h"
#include "dialogs/Dialogs.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using platform::Dialogs;

class TestModeControls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void modeButtonsSwitchPanelAndCaption();
    void folderDialog_data();
    void folderDialog();
    void launchHandsOverTheTextUnchanged_data();
    void launchHandsOverTheTextUnchanged();
    void launchRefusedByTheDesktopIsShown();
};

void TestModeControls::modeButtonsSwitchPanelAndCaption()
{
    testsupport::WindowFixture w;
    MainWindow& f = *w.form;
    QVERIFY(f.renameInPlaceRadio->isChecked());
    QVERIFY(f.outputFolderBox->isHidden());
    QCOMPARE(f.renameButton->text(), QStringLiteral("&Rename"));

    f.outputFolderEdit->setText("  typed text ");
    f.copyToFolderRadio->click();
    QVERIFY(!f.renameInPlaceRadio->isChecked());
    QVERIFY(!f.outputFolderBox->isHidden());
    // In a button caption a single & marks the shortcut letter and && shows one ampersand, so the
    // user reads Rename&Copy.
    QCOMPARE(f.renameButton->text(), QStringLiteral("&Rename&&Copy"));

    f.copyToFolderRadio->click(); // clicking the checked button changes nothing
    QVERIFY(!f.outputFolderBox->isHidden());
    QCOMPARE(f.renameButton->text(), QStringLiteral("&Rename&&Copy"));

    f.renameInPlaceRadio->click();
    QVERIFY(f.outputFolderBox->isHidden());
    QCOMPARE(f.renameButton->text(), QStringLiteral("&Rename"));
    // The text comes through both switches untouched, blanks included; changing the mode does not
    // tidy it.
    QCOMPARE(f.outputFolderEdit->text(), QStringLiteral("  typed text "));
    QVERIFY(Dialogs::takeShown().isEmpty());
}

void TestModeControls::folderDialog_data()
{
    QTest::addColumn<std::optional<QString>>("picked");
    QTest::addColumn<QString>("field");
    QTest::newRow("folder gets one separator")
        << std::optional<QString>("/home/me/Photos") << "/home/me/Photos/";
    QTest::newRow("root stays as it is") << std::optional<QString>("/") << "/";
    // An empty optional means the dialog was cancelled, which differs from a folder with an empty
    // name. The old text keeps even its leading blank.
    QTest::newRow("cancel leaves the field") << std::optional<QString>() << " old text";
}

void TestModeControls::folderDialog()
{
    QFETCH(std::optional<QString>, picked);
    QFETCH(QString, field);
    testsupport::WindowFixture w;
    w.form->copyToFolderRadio->click();
    w.form->outputFolderEdit->setText(" old text");
    Dialogs::takeShown();
    Dialogs::setNextDirectory(picked);
    w.form->chooseOutputFolderButton->click();
    QCOMPARE(w.form->outputFolderEdit->text(), field);
    const QList<Dialogs::Shown> shown = Dialogs::takeShown();
    // The folder dialog itself is recorded as the one entry, also when it is cancelled.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().title, QStringLiteral("Select Directory"));
}

void TestModeControls::launchHandsOverTheTextUnchanged_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("folder") << "/home/me/quentora/";
    QTest::newRow("blanks around, no separator") << "  /home/me/quentora ";
    QTest::newRow("relative") << "out/";
}

// Unlike a run, this button neither trims the text nor adds a separator, in the address handed
// over or in the field.
void TestModeControls::launchHandsOverTheTextUnchanged()
{
    QFETCH(QString, text);
    testsupport::WindowFixture w;
    w.form->copyToFolderRadio->click();
    w.form->outputFolderEdit->setText(text);
    Dialogs::takeOpened();
    w.form->openOutputFolderButton->click();
    const QList<QUrl> opened = Dialogs::takeOpened();
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().toLocalFile(), text);
    QCOMPARE(w.form->outputFolderEdit->text(), text);
    QVERIFY(Dialogs::takeShown().isEmpty());
}

// A desktop with no program for folders declines the request; the user is told.
void TestModeControls::launchRefusedByTheDesktopIsShown()
{
    testsupport::WindowFixture w;
    w.form->copyToFolderRadio->click();
    w.form->outputFolderEdit->setText(QStringLiteral("/tmp/out/"));
    Dialogs::setNextOpened(false);
    w.form->openOutputFolderButton->click();
    // The request is recorded even when it is declined, so the warning below follows from the
    // desktop's answer and not from a check made before asking.
    QCOMPARE(Dialogs::takeOpened().size(), 1);
    const QList<Dialogs::Shown> shown = Dialogs::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].icon, Dialogs::Icon::Warning);
    QCOMPARE(shown[0].title, QStringLiteral("Quentora"));
    QCOMPARE(shown[0].text, QStringLiteral("The desktop cannot open the folder /tmp/out/."));
}

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(TestModeControls)
#include "test_modecontrols.moc"
