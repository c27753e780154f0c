#include "TestSupport.h"
#include "app/SpinEdit.h"
#include "catalogue/FolderModel.h"
#include "dialogs/Dialogs.h"

#include <QCheckBox>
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
void ChangeEverything(TForm1& w, const QString& folder, const QString& output)
{
    w.Edit2->setText(QStringLiteral("Trip"));
    w.CheckBox1->click();
    w.CheckBox4->click();
    w.SpinEdit1->setValue(5);
    w.SpinEdit2->setValue(2);
    w.SpinEdit3->setValue(3);
    w.RadioButton3->click();
    w.Edit3->setText(output);
    QVERIFY(w.SelectFolder(folder));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.resize(700, 500);
    w.Splitter2->setSizes({150, 547});
    w.folderListView->setColumnWidth(0, 90);
    w.readyListView->setColumnWidth(2, 70);
}

// Closes the window with Yes to the exit question, which saves its settings.
void CloseWithYes(TForm1& w)
{
    Dialogs::setNextAnswer(Dialogs::Button::Yes);
    QVERIFY(w.close());
}

} // namespace

void TestSettings::firstStartShowsDesignedState()
{
    WindowFixture f;
    TForm1& w = *f.form;
    QCOMPARE(w.Edit2->text(), QString());
    QVERIFY(!w.CheckBox1->isChecked() && !w.CheckBox2->isChecked() && !w.CheckBox4->isChecked());
    QCOMPARE(w.SpinEdit1->value(), 1);
    QCOMPARE(w.SpinEdit2->value(), 1);
    QCOMPARE(w.SpinEdit3->value(), 1);
    QVERIFY(w.RadioButton2->isChecked());
    QCOMPARE(w.Edit3->text(), f.homePath() + QStringLiteral("/quentora"));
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
    const QString gone = f.homePath() + QStringLiteral("/gone/out");
    ChangeEverything(*f.form, folder, gone);
    const QString example = f.form->Label5->text();
    CloseWithYes(*f.form);
    f.form.reset();
    QVERIFY(QDir(f.homePath() + QStringLiteral("/quentora")).removeRecursively());

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), f.homePath());
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QUENTORA_SAVE_AND_QUIT"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(QUENTORA_EXE), {});
    QVERIFY2(child.waitForFinished(60000), qPrintable(child.errorString()));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // The default output folder is still made, though another one is remembered.
    QVERIFY(QFileInfo(f.homePath() + QStringLiteral("/quentora")).isDir());
    QVERIFY(!QFileInfo::exists(gone));

    Dialogs::startScripting();
    TForm1 w;
    QCOMPARE(w.Edit2->text(), QStringLiteral("Trip"));
    QVERIFY(w.CheckBox1->isChecked());
    QVERIFY(!w.CheckBox2->isChecked());
    QVERIFY(w.CheckBox4->isChecked());
    QCOMPARE(w.SpinEdit1->value(), 5);
    QCOMPARE(w.SpinEdit2->value(), 2);
    QCOMPARE(w.SpinEdit3->value(), 3);
    QVERIFY(w.RadioButton3->isChecked());
    QVERIFY(!w.GroupBox2->isHidden());
    QCOMPARE(w.renameButton->text(), QStringLiteral("&Rename&&Copy"));
    QCOMPARE(w.Edit3->text(), gone);
    QCOMPARE(w.Label5->text(), example);
    // Selected, not listed, as at a first start.
    QCOMPARE(QDir::cleanPath(w.SelectedFolderPath()), folder);
    QCOMPARE(w.folderRows->rowCount(), 0);
    QCOMPARE(w.size(), QSize(700, 500));
    QCOMPARE(w.folderListView->columnWidth(0), 90);
    QCOMPARE(w.readyListView->columnWidth(2), 70);
    w.show();
    QTRY_COMPARE(w.Splitter2->sizes().first(), 150);
}

void TestSettings::noQuestionNoSave()
{
    WindowFixture f;
    ChangeEverything(*f.form, f.homePath(), f.homePath());
    Dialogs::setNextAnswer(Dialogs::Button::No);
    QVERIFY(!f.form->close());
    f.form = std::make_unique<TForm1>();
    QCOMPARE(f.form->Edit2->text(), QString());
    QVERIFY(f.form->RadioButton2->isChecked());
}

QTEST_MAIN(TestSettings)
#include "test_settings.moc"
