/*
 * Checks that the main window's settings survive closing and starting again, in this process and
 * in a second one. ChangeEverything moves the remembered controls off their start values,
 * CloseWithYes ends that window, and a newly built window is then compared control by control.
 * Dialogs are scripted, so an answer or a text has to be queued before the call that asks for it.
 * The first test pins the start values that the other two rely on.
 */
#include "TestSupport.h"
#include "app/SpinEdit.h"
#include "catalogue/FolderModel.h"
#include "dialogs/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTest>
#include <QTreeView>

using platform::Dialogs;
using testsupport::WindowFixture;

class TestSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStartShowsDesignedState();
    void secondProgramRestoresSettings();
    void noQuestionNoSave();
};

namespace {

// Sets every remembered control away from its designed value.
void ChangeEverything(MainWindow& w, const QString& folder, const QString& output)
{
    w.prefixEdit->setText(QStringLiteral("Trip"));
    // click() toggles, so these lines reach "checked" only because the boxes start unchecked, as
    // firstStartShowsDesignedState asserts.
    w.addDateCheck->click();
    w.underscoreSeparatorCheck->click();
    w.allKindsCheckBox->click();
    w.subfoldersCheckBox->click();
    w.companionsCheckBox->click();
    // Three different numbers, none of them the start value 1, so two boxes swapped on saving or
    // loading would show.
    w.startSpin->setValue(5);
    w.incrementSpin->setValue(2);
    w.digitsSpin->setValue(3);
    w.timeCheckBox->click();
    w.cameraCheckBox->click();
    w.keepNameCheckBox->click();
    w.countComboBox->setCurrentIndex(2);
    w.clockEdit->setText(QStringLiteral("-0:30"));
    // Each name is queued before the click that asks for it. Holiday is saved first and sits at
    // index 0, so choosing 0 leaves the scheme that was not saved last as the current one.
    Dialogs::setNextText(QStringLiteral("Holiday"));
    w.saveSchemeButton->click();
    Dialogs::setNextText(QStringLiteral("Trip"));
    w.saveSchemeButton->click();
    w.schemeComboBox->setCurrentIndex(0);
    w.copyToFolderRadio->click();
    w.outputFolderEdit->setText(output);
    QVERIFY(w.SelectFolder(folder));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Sizes are set once the window is exposed, so that the layout of the first show cannot
    // overwrite them.
    w.resize(700, 500);
    w.mainSplitter->setSizes({150, 547});
    w.folderListView->setColumnWidth(0, 90);
    w.queueView->setColumnWidth(2, 70);
}

// Closes the window with Yes to the exit question, which saves its settings.
void CloseWithYes(MainWindow& w)
{
    Dialogs::setNextAnswer(Dialogs::Button::Yes);
    QVERIFY(w.close());
}

} // namespace

// A start value changed here must still differ from what ChangeEverything sets, or the restore
// test proves nothing for that control.
void TestSettings::firstStartShowsDesignedState()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    QCOMPARE(w.prefixEdit->text(), QString());
    QVERIFY(!w.addDateCheck->isChecked() && !w.dashSeparatorCheck->isChecked() &&
            !w.underscoreSeparatorCheck->isChecked());
    QVERIFY(!w.allKindsCheckBox->isChecked());
    QVERIFY(!w.timeCheckBox->isChecked() && !w.cameraCheckBox->isChecked() &&
            !w.keepNameCheckBox->isChecked());
    QCOMPARE(w.countComboBox->currentText(), QStringLiteral("in one run"));
    QCOMPARE(w.clockEdit->text(), QString());
    QCOMPARE(w.schemeComboBox->count(), 0);
    QVERIFY(!w.deleteSchemeButton->isEnabled());
    QVERIFY(!w.subfoldersCheckBox->isChecked() && !w.companionsCheckBox->isChecked());
    QCOMPARE(w.filterEdit->text(), QStringLiteral("*.j*g"));
    QCOMPARE(w.startSpin->value(), 1);
    QCOMPARE(w.incrementSpin->value(), 1);
    QCOMPARE(w.digitsSpin->value(), 1);
    QVERIFY(w.renameInPlaceRadio->isChecked());
    QCOMPARE(w.outputFolderEdit->text(), f.homePath() + QStringLiteral("/quentora"));
    QCOMPARE(QDir::cleanPath(w.SelectedFolderPath()), QDir::cleanPath(f.homePath()));
    QCOMPARE(w.folderListView->columnWidth(0), 50);
}

// The first window saves on close; a second program, started as a child with the same HOME,
// restores the settings and saves them again on its way out; a third window, in this process,
// shows what came back. A child that did not restore would have saved the designed state.
void TestSettings::secondProgramRestoresSettings()
{
    WindowFixture f;
    const QString folder = f.homePath() + QStringLiteral("/pictures");
    QVERIFY(QDir().mkpath(folder));
    testsupport::WriteFile(folder + QStringLiteral("/a.jpg"), "x");
    // Never created: the path has to come back as text without the folder being made.
    const QString gone = f.homePath() + QStringLiteral("/gone/out");
    ChangeEverything(*f.form, folder, gone);
    // The example text is built from the naming settings, so comparing it later shows that the
    // restored values were also applied.
    const QString example = f.form->firstExampleLabel->text();
    CloseWithYes(*f.form);
    // Only the window goes. The fixture stays, because the child and the third window still use
    // its home folder.
    f.form.reset();
    // With the default folder gone, finding it again later proves that the child made it.
    QVERIFY(QDir(f.homePath() + QStringLiteral("/quentora")).removeRecursively());

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), f.homePath());
    // XDG_CONFIG_HOME takes precedence over HOME for settings, so an inherited one would send the
    // child to another place than the test's home.
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QUENTORA_SAVE_AND_QUIT"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(QUENTORA_EXE), {});
    // False both when the child cannot start and when it runs past 60 seconds; the error string
    // tells which.
    QVERIFY2(child.waitForFinished(60000), qPrintable(child.errorString()));
    // An exit code means something only after a normal exit, so the status is checked first.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // The default output folder is still made, though another one is remembered.
    QVERIFY(QFileInfo(f.homePath() + QStringLiteral("/quentora")).isDir());
    QVERIFY(!QFileInfo::exists(gone));

    // This window is built without a fixture, so scripting is started by hand, before the
    // constructor can show a box.
    Dialogs::startScripting();
    MainWindow w;
    QCOMPARE(w.prefixEdit->text(), QStringLiteral("Trip"));
    QVERIFY(w.addDateCheck->isChecked());
    QVERIFY(!w.dashSeparatorCheck->isChecked());
    QVERIFY(w.underscoreSeparatorCheck->isChecked());
    QVERIFY(w.allKindsCheckBox->isChecked());
    QVERIFY(w.subfoldersCheckBox->isChecked() && w.companionsCheckBox->isChecked());
    QCOMPARE(w.filterEdit->text(), QStringLiteral("*"));
    QCOMPARE(w.startSpin->value(), 5);
    QCOMPARE(w.incrementSpin->value(), 2);
    QCOMPARE(w.digitsSpin->value(), 3);
    QVERIFY(w.timeCheckBox->isChecked() && w.cameraCheckBox->isChecked() &&
            w.keepNameCheckBox->isChecked());
    QCOMPARE(w.countComboBox->currentText(), QStringLiteral("each folder anew"));
    QCOMPARE(w.clockEdit->text(), QStringLiteral("-0:30"));
    QCOMPARE(w.schemeComboBox->currentText(), QStringLiteral("Holiday"));
    QCOMPARE(w.schemeComboBox->count(), 2);
    QVERIFY(w.deleteSchemeButton->isEnabled());
    QVERIFY(w.copyToFolderRadio->isChecked());
    // isHidden, not isVisible: the window is not shown yet, and until then isVisible is false for
    // every child.
    QVERIFY(!w.outputFolderBox->isHidden());
    // The doubled ampersand displays as one; the single one marks the shortcut letter.
    QCOMPARE(w.renameButton->text(), QStringLiteral("&Rename&&Copy"));
    QCOMPARE(w.outputFolderEdit->text(), gone);
    QCOMPARE(w.firstExampleLabel->text(), example);
    // Selected, not listed, as at a first start.
    QCOMPARE(QDir::cleanPath(w.SelectedFolderPath()), folder);
    QCOMPARE(w.folderRows->rowCount(), 0);
    QCOMPARE(w.size(), QSize(700, 500));
    QCOMPARE(w.folderListView->columnWidth(0), 90);
    QCOMPARE(w.queueView->columnWidth(2), 70);
    w.show();
    // The splitter shares out its width after the show, hence the retry.
    QTRY_COMPARE(w.mainSplitter->sizes().first(), 150);
}

// A refused close must leave the window open and store nothing, so the next window has the start
// values again.
void TestSettings::noQuestionNoSave()
{
    WindowFixture f;
    ChangeEverything(*f.form, f.homePath(), f.homePath());
    Dialogs::setNextAnswer(Dialogs::Button::No);
    QVERIFY(!f.form->close());
    // The new window is built before the assignment destroys the old one, so for a moment both
    // exist.
    f.form = std::make_unique<MainWindow>();
    QCOMPARE(f.form->prefixEdit->text(), QString());
    QVERIFY(f.form->renameInPlaceRadio->isChecked());
}

QTEST_MAIN(TestSettings)
#include "test_settings.moc"
