#include "TestSupport.h"
#include "app/DefaultOutputFolder.h"
#include "app/ErrorDisplay.h"
#include "app/OutputListBox.h"
#include "dialogs/Dialogs.h"
#include "queue/QueueModel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

using platform::Dialogs;
using testsupport::WindowFixture;

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void createsDefaultOutputFolder();
    void keepsExistingOutputFolder();
    void defaultOutputFolder_data();
    void defaultOutputFolder();
    void finishesStartupWhenFolderCannotBeMade();
    void initialState();
    void exitQuestion_data();
    void exitQuestion();
    void updateCountsFollowsQueue();
    void handlerErrorsEndInOneBox();
    void paneDraggedSmallSnapsShut();
    void tabNeverReachesFilterRow();
};

void TestStartup::createsDefaultOutputFolder()
{
    WindowFixture f;
    const QString expected = f.homePath() + QStringLiteral("/quentora");
    QVERIFY(QFileInfo(expected).isDir());
    QCOMPARE(f.form->Edit3->text(), expected);
    QVERIFY(Dialogs::takeShown().isEmpty());
}

void TestStartup::keepsExistingOutputFolder()
{
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("quentora")));
    testsupport::WriteFile(home.path() + QStringLiteral("/quentora/keep.jpg"), "x");
    testsupport::SetHome(home.path());
    Dialogs::startScripting();
    TForm1 form;
    QVERIFY(QFile::exists(home.path() + QStringLiteral("/quentora/keep.jpg")));
    QVERIFY(Dialogs::takeShown().isEmpty());
}

void TestStartup::defaultOutputFolder_data()
{
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("folder");
    QTest::newRow("home folder") << "/home/ann"
                                 << "/home/ann/quentora";
    QTest::newRow("root") << "/"
                          << "/quentora";
}

void TestStartup::defaultOutputFolder()
{
    QFETCH(QString, home);
    QFETCH(QString, folder);
    QCOMPARE(DefaultOutputFolder(home), folder);
}

void TestStartup::finishesStartupWhenFolderCannotBeMade()
{
    // A plain file where the folder should be: it cannot be made, and start-up still ends.
    QTemporaryDir home;
    const QString path = home.path() + QStringLiteral("/quentora");
    QVERIFY(testsupport::WriteFile(path, "not a folder"));
    testsupport::SetHome(home.path());
    Dialogs::startScripting();
    TForm1 form;

    const QList<Dialogs::Shown> shown = Dialogs::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].icon, Dialogs::Icon::Error);
    QCOMPARE(shown[0].title, QStringLiteral("Quentora"));
    QCOMPARE(shown[0].text, QStringLiteral("Cannot create ") + path + QStringLiteral("."));
    QCOMPARE(form.Edit3->text(), path);
    QVERIFY(form.G.ListingEnabled);
    QCOMPARE(form.Label5->text(), QStringLiteral("1.jpg"));
}

void TestStartup::initialState()
{
    WindowFixture f;
    TForm1& w = *f.form;
    QCOMPARE(w.windowTitle(), QStringLiteral("Quentora"));
    QCOMPARE(w.filterEdit->text(), QStringLiteral("*.j*g"));
    QCOMPARE(w.Panel10->height(), 0);
    QCOMPARE(w.G.ExampleExt, QStringLiteral(".jpg"));
    QVERIFY(w.G.CurrentFolder.isEmpty());
    QVERIFY(!w.previewButton->isEnabled());
    QVERIFY(!w.renameButton->isEnabled());
    QVERIFY(w.StatusBar2Panel->text().isEmpty());
    QVERIFY(w.StatusBar4Panel->text().isEmpty());
    QVERIFY(w.ProgressBar1->text().isEmpty()); // no "0 of 100" before any work
    QCOMPARE(w.PageControl1->currentIndex(), 0);
    QStringList tabs;
    for (int i = 0; i < w.PageControl1->count(); ++i)
        tabs << w.PageControl1->tabText(i);
    QCOMPARE(tabs, (QStringList{"Rename Option", "Preview Output", "View", "Error Log"}));
    QVERIFY(w.GroupBox2->isHidden());
    QVERIFY(w.readyListBox->isHidden());
    QCOMPARE(w.renameButton->text(), QStringLiteral("&Rename"));
    QCOMPARE(w.folderListView->model()->rowCount(), 0);
    // Every designed control can be found by its name.
    for (const char* name :
         {"OrtusShellTreeView1", "folderListView", "readyListView", "readyListBox", "outputListBox",
          "logMemo", "ImageEnView1", "SpinEdit3", "ToolButton12", "CheckBox3", "Button1", "Button2",
          "Edit3", "ProgressBar1"})
        QVERIFY2(w.findChild<QWidget*>(QString::fromLatin1(name)), name);
}

void TestStartup::exitQuestion_data()
{
    QTest::addColumn<Dialogs::Button>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("yes") << Dialogs::Button::Yes << true;
    QTest::newRow("no") << Dialogs::Button::No << false;
}

void TestStartup::exitQuestion()
{
    QFETCH(Dialogs::Button, answer);
    QFETCH(bool, closes);
    WindowFixture f;
    f.form->show();
    f.form->Edit2->setText(QStringLiteral("Trip"));
    f.form->LogError(QStringLiteral("kept"));
    Dialogs::setNextAnswer(answer);
    f.form->Exit1Click();

    const QList<Dialogs::Shown> shown = Dialogs::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].icon, Dialogs::Icon::Question);
    QCOMPARE(shown[0].title, QStringLiteral("Confirm"));
    QCOMPARE(shown[0].text, QStringLiteral("Do you want to exit ?"));
    QCOMPARE(f.form->isVisible(), !closes);
    QCOMPARE(f.form->Edit2->text(), QStringLiteral("Trip"));
}

void TestStartup::updateCountsFollowsQueue()
{
    WindowFixture f;
    TForm1& w = *f.form;
    w.queue->append({testsupport::QueuedFile("/p/", "a.jpg")});
    w.UpdateCounts();
    QVERIFY(w.previewButton->isEnabled());
    QVERIFY(w.renameButton->isEnabled());
    QCOMPARE(w.StatusBar4Panel->text(), QStringLiteral("Total files:1"));
    QCOMPARE(w.StatusBar2Panel->text(), QStringLiteral("Total files:0"));

    w.outputListBox->setLines({"/p/1.jpg"});
    w.UpdateCounts();
    QCOMPARE(w.outputListBox->count(), 1); // untouched while the queue has rows

    w.queue->clear();
    w.UpdateCounts();
    QVERIFY(!w.previewButton->isEnabled());
    QVERIFY(!w.renameButton->isEnabled());
    QCOMPARE(w.outputListBox->count(), 0);
    QCOMPARE(w.StatusBar4Panel->text(), QStringLiteral("Total files:0"));
}

void TestStartup::handlerErrorsEndInOneBox()
{
    WindowFixture f;
    Dialogs::takeShown();
    RunGuarded(f.form.get(), [] { throw QuentoraError(QStringLiteral("Disk gone")); });
    RunGuarded(f.form.get(), [] { throw std::runtime_error("Ends."); });
    const QList<Dialogs::Shown> shown = Dialogs::takeShown();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].icon, Dialogs::Icon::Error);
    QCOMPARE(shown[0].title, QStringLiteral("Quentora"));
    QCOMPARE(shown[0].text, QStringLiteral("Disk gone."));
    QCOMPARE(shown[1].text, QStringLiteral("Ends."));
    QVERIFY(f.form->isEnabled());
}

void TestStartup::paneDraggedSmallSnapsShut()
{
    WindowFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    QSplitter* splitter = f.form->Splitter2;
    QSplitterHandle* handle = splitter->handle(1);
    // Where the pointer is when the folder pane would be `width` pixels wide.
    auto at = [&](int width) { return handle->mapFrom(splitter, QPoint(width + 1, 100)); };
    QTest::mousePress(handle, Qt::LeftButton, {}, at(splitter->sizes().first()));
    QTest::mouseMove(handle, at(45));
    QTRY_VERIFY(qAbs(splitter->sizes().first() - 45) <= 1); // still open above the snap size
    QTest::mouseMove(handle, at(20));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, at(20));
    QTRY_COMPARE(splitter->sizes().first(), 0);
}

void TestStartup::tabNeverReachesFilterRow()
{
    WindowFixture f;
    TForm1& w = *f.form;
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.OrtusShellTreeView1->setFocus();
    QSet<QWidget*> reached;
    for (int i = 0; i < 60 && QApplication::focusWidget(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    QVERIFY(reached.contains(w.folderListView)); // the walk does go round the window
    QVERIFY(!reached.contains(w.filterEdit));
    QVERIFY(!reached.contains(w.Button3));
    QVERIFY(!w.filterEdit->isVisible());
    QVERIFY(!w.Button3->isVisible());
    QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("filterEdit")), w.filterEdit);
    QCOMPARE(w.findChild<QPushButton*>(QStringLiteral("Button3")), w.Button3);
    QVERIFY(w.findChild<QLabel*>(QStringLiteral("Label8")));
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
