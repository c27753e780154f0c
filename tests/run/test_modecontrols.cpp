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
    TForm1& f = *w.form;
    QVERIFY(f.RadioButton2->isChecked());
    QVERIFY(f.GroupBox2->isHidden());
    QCOMPARE(f.renameButton->text(), QStringLiteral("&Rename"));

    f.Edit3->setText("  typed text ");
    f.RadioButton3->click();
    QVERIFY(!f.RadioButton2->isChecked());
    QVERIFY(!f.GroupBox2->isHidden());
    QCOMPARE(f.renameButton->text(), QStringLiteral("&Rename&&Copy"));

    f.RadioButton3->click(); // clicking the checked button changes nothing
    QVERIFY(!f.GroupBox2->isHidden());
    QCOMPARE(f.renameButton->text(), QStringLiteral("&Rename&&Copy"));

    f.RadioButton2->click();
    QVERIFY(f.GroupBox2->isHidden());
    QCOMPARE(f.renameButton->text(), QStringLiteral("&Rename"));
    QCOMPARE(f.Edit3->text(), QStringLiteral("  typed text "));
    QVERIFY(Dialogs::takeShown().isEmpty());
}

void TestModeControls::folderDialog_data()
{
    QTest::addColumn<std::optional<QString>>("picked");
    QTest::addColumn<QString>("field");
    QTest::newRow("folder gets one separator")
        << std::optional<QString>("/home/me/Photos") << "/home/me/Photos/";
    QTest::newRow("root stays as it is") << std::optional<QString>("/") << "/";
    QTest::newRow("cancel leaves the field") << std::optional<QString>() << " old text";
}

void TestModeControls::folderDialog()
{
    QFETCH(std::optional<QString>, picked);
    QFETCH(QString, field);
    testsupport::WindowFixture w;
    w.form->RadioButton3->click();
    w.form->Edit3->setText(" old text");
    Dialogs::takeShown();
    Dialogs::setNextDirectory(picked);
    w.form->Button2->click();
    QCOMPARE(w.form->Edit3->text(), field);
    const QList<Dialogs::Shown> shown = Dialogs::takeShown();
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

void TestModeControls::launchHandsOverTheTextUnchanged()
{
    QFETCH(QString, text);
    testsupport::WindowFixture w;
    w.form->RadioButton3->click();
    w.form->Edit3->setText(text);
    Dialogs::takeOpened();
    w.form->Button1->click();
    const QList<QUrl> opened = Dialogs::takeOpened();
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().toLocalFile(), text);
    QCOMPARE(w.form->Edit3->text(), text);
    QVERIFY(Dialogs::takeShown().isEmpty());
}

// A desktop with no program for folders declines the request; the user is told.
void TestModeControls::launchRefusedByTheDesktopIsShown()
{
    testsupport::WindowFixture w;
    w.form->RadioButton3->click();
    w.form->Edit3->setText(QStringLiteral("/tmp/out/"));
    Dialogs::setNextOpened(false);
    w.form->Button1->click();
    QCOMPARE(Dialogs::takeOpened().size(), 1);
    const QList<Dialogs::Shown> shown = Dialogs::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].icon, Dialogs::Icon::Warning);
    QCOMPARE(shown[0].title, QStringLiteral("Quentora"));
    QCOMPARE(shown[0].text, QStringLiteral("The desktop cannot open the folder /tmp/out/."));
}

QTEST_MAIN(TestModeControls)
#include "test_modecontrols.moc"
