/*
 * Checks the main window from its construction to the exit question: the default output folder,
 * the state and names of its controls, the counts, the error boxes, the folder pane and the Tab
 * order. WindowFixture supplies a window in a home of its own. Tests that need a prepared home set
 * it up themselves, in a fixed order: files, home, dialog scripting, then the window, because the
 * constructor already uses all three. Boxes are recorded instead of waiting for a user, and
 * takeShown hands them over for checking.
 */
#include "TestSupport.h"
#include "app/DefaultOutputFolder.h"
#include "app/ErrorDisplay.h"
#include "app/OutputListBox.h"
#include "app/SpinEdit.h"
#include "dialogs/Dialogs.h"
#include "preview/PictureView.h"
#include "queue/QueueModel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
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
    void tabWalksNamingControlsInOrder();
};

// Making the folder is silent: it exists once the window is built, its path is in the output field
// and no box was shown.
void TestStartup::createsDefaultOutputFolder()
{
    WindowFixture f;
    const QString expected = f.homePath() + QStringLiteral("/quentora");
    QVERIFY(QFileInfo(expected).isDir());
    QCOMPARE(f.form->outputFolderEdit->text(), expected);
    QVERIFY(Dialogs::takeShown().isEmpty());
}

void TestStartup::keepsExistingOutputFolder()
{
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("quentora")));
    // A file inside tells a folder that was kept from one that was removed and made again.
    testsupport::WriteFile(home.path() + QStringLiteral("/quentora/keep.jpg"), "x");
    testsupport::SetHome(home.path());
    // Has to come before the window, since start-up itself can show a box.
    Dialogs::startScripting();
    MainWindow form;
    QVERIFY(QFile::exists(home.path() + QStringLiteral("/quentora/keep.jpg")));
    // A folder that is already there is no failure, so nothing is reported.
    QVERIFY(Dialogs::takeShown().isEmpty());
}

void TestStartup::defaultOutputFolder_data()
{
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("folder");
    QTest::newRow("home folder") << "/home/ann"
                                 << "/home/ann/quentora";
    // The root already ends in a slash; simply joining the parts would give "//quentora".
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
    MainWindow form;

    const QList<Dialogs::Shown> shown = Dialogs::takeShown();
    // One failure gives exactly one box, not a second from a later step of start-up.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].icon, Dialogs::Icon::Error);
    QCOMPARE(shown[0].title, QStringLiteral("Quentora"));
    QCOMPARE(shown[0].text, QStringLiteral("Cannot create ") + path + QStringLiteral("."));
    // The field keeps the path although the folder could not be made.
    QCOMPARE(form.outputFolderEdit->text(), path);
    // This flag and the example below show that start-up went on to its end after the box.
    QVERIFY(form.state.ListingEnabled);
    // No prefix, start number 1 with one digit, and the start extension .jpg give "1.jpg".
    QCOMPARE(form.firstExampleLabel->text(), QStringLiteral("1.jpg"));
}

// The window is examined before any show, folder listing or queueing. The second half ties each
// member to its object name, which is what findChild looks for, so renaming a member must not
// change that name.
void TestStartup::initialState()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    QCOMPARE(w.windowTitle(), QStringLiteral("Quentora"));
    QCOMPARE(w.filterEdit->text(), QStringLiteral("*.j*g"));
    // The filter row is closed by having no height; its controls still exist and the filter text
    // applies.
    QCOMPARE(w.filterBar->height(), 0);
    QCOMPARE(w.state.ExampleExt, QStringLiteral(".jpg"));
    QVERIFY(w.state.CurrentFolder.isEmpty());
    // Both buttons need queued rows; updateCountsFollowsQueue shows them following the queue.
    QVERIFY(!w.previewButton->isEnabled());
    QVERIFY(!w.renameButton->isEnabled());
    // Blank, not "Total files:0": that text comes from UpdateCounts.
    QVERIFY(w.folderStatusText->text().isEmpty());
    QVERIFY(w.queueStatusText->text().isEmpty());
    QVERIFY(w.progressBar->text().isEmpty()); // no "0 of 100" before any work
    QCOMPARE(w.workTabs->currentIndex(), 0);
    QStringList tabs;
    for (int i = 0; i < w.workTabs->count(); ++i)
        tabs << w.workTabs->tabText(i);
    QCOMPARE(tabs, (QStringList{"Rename Option", "Preview Output", "View", "Error Log"}));
    // isHidden tells a control hidden on purpose from one that is invisible only because the
    // window has not been shown.
    QVERIFY(w.outputFolderBox->isHidden());
    QVERIFY(w.queueSourceList->isHidden());
    QCOMPARE(w.renameButton->text(), QStringLiteral("&Rename"));
    QCOMPARE(w.folderListView->model()->rowCount(), 0);
    // Every control keeps its designed name as objectName, whatever its member is called.
    const std::initializer_list<std::pair<const char*, const QObject*>> designed{
        {"About1", w.aboutAction},
        {"Button1", w.openOutputFolderButton},
        {"Button2", w.chooseOutputFolderButton},
        {"Button3", w.refreshButton},
        {"CheckBox1", w.addDateCheck},
        {"CheckBox2", w.dashSeparatorCheck},
        {"CheckBox3", w.clearLogBeforeRunCheck},
        {"CheckBox4", w.underscoreSeparatorCheck},
        {"Content1", w.helpContentsAction},
        {"Edit2", w.prefixEdit},
        {"Edit3", w.outputFolderEdit},
        {"Exit1", w.exitAction},
        {"GroupBox1", w.examplesBox},
        {"GroupBox2", w.outputFolderBox},
        {"Help1", w.helpMenu},
        {"ImageEnView1", w.pictureView},
        {"Label1", w.prefixLabel},
        {"Label2", w.startLabel},
        {"Label3", w.incrementLabel},
        {"Label4", w.digitsLabel},
        {"Label5", w.firstExampleLabel},
        {"Label6", w.secondExampleLabel},
        {"Label7", w.thirdExampleLabel},
        {"Label8", w.filterLabel},
        {"MainMenu1", w.mainMenu},
        {"N1", w.helpMenuSeparator},
        {"OrtusShellTreeView1", w.folderTreeView},
        {"PageControl1", w.workTabs},
        {"PageControl2", w.queueTabs},
        {"PageControl3", w.folderTreeTabs},
        {"Panel1", w.folderPane},
        {"Panel10", w.filterBar},
        {"Panel2", w.folderFilesPanel},
        {"Panel3", w.folderListPanel},
        {"Panel4", w.workArea},
        {"Panel5", w.workPane},
        {"Panel6", w.queuePane},
        {"Panel7", w.runControls},
        {"Panel8", w.progressPanel},
        {"Panel9", w.pictureFrame},
        {"ProgressBar1", w.progressBar},
        {"RadioButton2", w.renameInPlaceRadio},
        {"RadioButton3", w.copyToFolderRadio},
        {"SpinEdit1", w.startSpin},
        {"SpinEdit2", w.incrementSpin},
        {"SpinEdit3", w.digitsSpin},
        {"Splitter1", w.folderSplitter},
        {"Splitter2", w.mainSplitter},
        {"Splitter3", w.queueWorkSplitter},
        {"StatusBar2", w.folderStatusBar},
        {"StatusBar4", w.queueStatusBar},
        {"TabSheet1", w.renameOptionTab},
        {"TabSheet2", w.viewTab},
        {"TabSheet3", w.errorLogTab},
        {"TabSheet4", w.queueTab},
        {"TabSheet5", w.folderTreeTab},
        {"TabSheet6", w.previewOutputTab},
        {"ToolBar1", w.addToQueueBar},
        {"ToolBar2", w.queueToolBar},
        {"ToolBar3", w.viewToolBar},
        {"ToolBar4", w.logToolBar},
        {"ToolButton1", w.queueSelectedButton},
        {"ToolButton11", w.fitButton},
        {"ToolButton12", w.clearLogButton},
        {"ToolButton3", w.queueAllButton},
        {"ToolButton7", w.removeFromQueueButton},
        {"ToolButton8", w.clearQueueButton},
        {"ToolButton9", w.fullSizeButton},
        {"UndoRename1", w.undoAction},
        {"d1", w.fileMenu},
        {"cancelButton", w.cancelButton},
        {"filterEdit", w.filterEdit},
        {"folderListView", w.folderListView},
        {"logMemo", w.logText},
        {"logTimer", w.logTimer},
        {"outputListBox", w.outputListBox},
        {"previewButton", w.previewButton},
        {"readyListBox", w.queueSourceList},
        {"readyListView", w.queueView},
        {"renameButton", w.renameButton},
        {"sortByDateButton", w.sortByDateButton},
        {"timeCheckBox", w.timeCheckBox},
        {"cameraCheckBox", w.cameraCheckBox},
        {"keepNameCheckBox", w.keepNameCheckBox},
        {"countComboBox", w.countComboBox},
        {"clockEdit", w.clockEdit},
        {"schemeComboBox", w.schemeComboBox},
        {"saveSchemeButton", w.saveSchemeButton},
        {"deleteSchemeButton", w.deleteSchemeButton},
        {"countLabel", w.countLabel},
        {"clockLabel", w.clockLabel},
        {"schemeLabel", w.schemeLabel},
        {"StatusBar2Panel", w.folderStatusText},
        {"StatusBar4Panel", w.queueStatusText},
    };
    for (const auto& [name, control] : designed) {
        // The pointer is checked first, so a missing control fails with its name instead of
        // crashing on the next line.
        QVERIFY2(control, name);
        QCOMPARE(control->objectName(), QString::fromLatin1(name));
        // The lookup starts at the window, so it also fails if the control is not among its
        // descendants, or if another object with the same name is found first.
        QCOMPARE(w.findChild<QObject*>(QString::fromLatin1(name)), control);
    }
    // Looked up by name and as a QAction, so an object of another type under this name would not
    // count.
    QVERIFY(w.findChild<QAction*>(QStringLiteral("ToolButton13")));
}

void TestStartup::exitQuestion_data()
{
    QTest::addColumn<Dialogs::Button>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("yes") << Dialogs::Button::Yes << true;
    QTest::newRow("no") << Dialogs::Button::No << false;
}

// Both answers must lead to the same single question. Only the visibility differs afterwards: Yes
// hides the window, No leaves it as it was.
void TestStartup::exitQuestion()
{
    QFETCH(Dialogs::Button, answer);
    QFETCH(bool, closes);
    WindowFixture f;
    // Without a show the window would be invisible either way, and the check on closing would mean
    // nothing.
    f.form->show();
    f.form->prefixEdit->setText(QStringLiteral("Trip"));
    f.form->LogError(QStringLiteral("kept"));
    // Queued before exitProgram, which asks at once and returns after the answer.
    Dialogs::setNextAnswer(answer);
    f.form->exitProgram();

    const QList<Dialogs::Shown> shown = Dialogs::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].icon, Dialogs::Icon::Question);
    QCOMPARE(shown[0].title, QStringLiteral("Confirm"));
    QCOMPARE(shown[0].text, QStringLiteral("Do you want to exit ?"));
    QCOMPARE(f.form->isVisible(), !closes);
    QCOMPARE(f.form->prefixEdit->text(), QStringLiteral("Trip"));
}

// Goes through an empty queue, one row and an empty queue again, calling UpdateCounts after each
// change. The buttons, the queue's count and the output list all depend on whether the queue has
// rows.
void TestStartup::updateCountsFollowsQueue()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    w.queue->append({testsupport::QueuedFile("/p/", "a.jpg")});
    w.UpdateCounts();
    QVERIFY(w.previewButton->isEnabled());
    QVERIFY(w.renameButton->isEnabled());
    QCOMPARE(w.queueStatusText->text(), QStringLiteral("Total files:1"));
    // The two counts are separate: a queued row does not add to the folder's count.
    QCOMPARE(w.folderStatusText->text(), QStringLiteral("Total files:0"));

    // One line is put in the output list by hand, to see when UpdateCounts removes it.
    w.outputListBox->setLines(testsupport::PathsOf({"/p/1.jpg"}));
    w.UpdateCounts();
    QCOMPARE(w.outputListBox->count(), 1); // untouched while the queue has rows

    w.queue->clear();
    w.UpdateCounts();
    QVERIFY(!w.previewButton->isEnabled());
    QVERIFY(!w.renameButton->isEnabled());
    // Output lines describe queued rows, so they go when the last row does.
    QCOMPARE(w.outputListBox->count(), 0);
    QCOMPARE(w.queueStatusText->text(), QStringLiteral("Total files:0"));
}

// Errors thrown in a handler must not get past RunGuarded. The program's own type and a standard
// exception both end in a box, and the window stays usable.
void TestStartup::handlerErrorsEndInOneBox()
{
    WindowFixture f;
    // Empties the record, so that the two boxes counted below come from the two calls.
    Dialogs::takeShown();
    RunGuarded(f.form.get(), [] { throw QuentoraError(QStringLiteral("Disk gone")); });
    RunGuarded(f.form.get(), [] { throw std::runtime_error("Ends."); });
    const QList<Dialogs::Shown> shown = Dialogs::takeShown();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].icon, Dialogs::Icon::Error);
    QCOMPARE(shown[0].title, QStringLiteral("Quentora"));
    // A full stop is added where the message lacks one: "Disk gone" becomes "Disk gone.", while
    // "Ends." stays as it is.
    QCOMPARE(shown[0].text, QStringLiteral("Disk gone."));
    QCOMPARE(shown[1].text, QStringLiteral("Ends."));
    QVERIFY(f.form->isEnabled());
}

// Drags the border of the folder pane with the mouse in two moves. At 45 pixels the pane follows
// the pointer; at 20 it is too narrow to stay open and shuts to 0.
void TestStartup::paneDraggedSmallSnapsShut()
{
    WindowFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    QSplitter* splitter = f.form->mainSplitter;
    // Handle 1 lies between the first two panes; Qt keeps handle 0, at the left edge, hidden.
    QSplitterHandle* handle = splitter->handle(1);
    // Where the pointer is when the folder pane would be `width` pixels wide.
    auto at = [&](int width) { return handle->mapFrom(splitter, QPoint(width + 1, 100)); };
    // The press is at the border's present place. `at` is worked out anew for every event, because
    // its result is relative to the handle, which moves during the drag.
    QTest::mousePress(handle, Qt::LeftButton, {}, at(splitter->sizes().first()));
    QTest::mouseMove(handle, at(45));
    // The handle may settle a pixel off the pointer, so 44 to 46 are accepted.
    QTRY_VERIFY(qAbs(splitter->sizes().first() - 45) <= 1); // still open above the snap size
    QTest::mouseMove(handle, at(20));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, at(20));
    QTRY_COMPARE(splitter->sizes().first(), 0);
}

// Presses Tab again and again and collects each control that gets the focus. The filter field and
// Refresh must not be among them, yet findChild still has to find them.
void TestStartup::tabNeverReachesFilterRow()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    w.show();
    // Keyboard focus works only in an active window, so activation is awaited before the first
    // key.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.folderTreeView->setFocus();
    QSet<QWidget*> reached;
    // The limit of 60 ends the walk, which would otherwise circle for ever; it also stops if
    // nothing has the focus.
    for (int i = 0; i < 60 && QApplication::focusWidget(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    QVERIFY(reached.contains(w.folderListView)); // the walk does go round the window
    QVERIFY(!reached.contains(w.filterEdit));
    QVERIFY(!reached.contains(w.refreshButton));
    QVERIFY(!w.filterEdit->isVisible());
    QVERIFY(!w.refreshButton->isVisible());
    QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("filterEdit")), w.filterEdit);
    QCOMPARE(w.findChild<QPushButton*>(QStringLiteral("Button3")), w.refreshButton);
    QVERIFY(w.findChild<QLabel*>(QStringLiteral("Label8")));
}

// The expected lists fix the order in which Tab visits the naming controls. A control added
// between them changes the walk and has to be added here too.
void TestStartup::tabWalksNamingControlsInOrder()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Tab skips disabled controls, so without a saved scheme the last step would pass over Delete.
    Dialogs::setNextText(QStringLiteral("Trip"));
    w.saveSchemeButton->click(); // enables Delete
    // Returns the controls reached by `steps` presses of Tab, in order and without the starting
    // one. Each key goes to the control that has the focus at that moment, not to `from`.
    const auto walk = [](QWidget* from, int steps) {
        from->setFocus();
        QList<QWidget*> reached;
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget();
        }
        return reached;
    };
    QCOMPARE(walk(w.digitsSpin, 3),
             (QList<QWidget*>{w.timeCheckBox, w.cameraCheckBox, w.keepNameCheckBox}));
    QCOMPARE(walk(w.underscoreSeparatorCheck, 5),
             (QList<QWidget*>{w.countComboBox, w.clockEdit, w.schemeComboBox, w.saveSchemeButton,
                              w.deleteSchemeButton}));
}

// The test class is declared in this source file, so its moc output has to be included after it;
// without that its meta-object would be missing when linking.
QTEST_MAIN(TestStartup)
#include "test_startup.moc"
