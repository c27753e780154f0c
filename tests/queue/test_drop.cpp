/*
 * Sends drag and drop events to the main window's queue and folder list and checks which files end
 * up in them. A small directory tree is made once, and each test opens a window of its own on top
 * of it. On the queue a drop adds files and the pictures of a folder, logging those already there;
 * on the folder list it selects the folder and lists it.
 */
#include "TestSupport.h"
#include "catalogue/FolderModel.h"
#include "queue/QueueModel.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <QUrl>
#include <sys/stat.h>

using testsupport::WindowFixture;

// Files and folders dragged from a file manager and dropped on the lists.
class TestDrop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void folderAndFilesOnQueue();
    void droppedTwiceLogsDuplicates();
    void folderOnFolderList();
    void refusesDragWithoutFiles();

private:
    QTemporaryDir root;
    QString pictures; // b.jpg, a.JPG, c.jpeg, notes.txt, sub/inner.jpg
    QString other;    // lone.png and a pipe
};

namespace {

QString Make(const QString& path)
{
    // One byte is enough: the files hold no picture, so the tests rest on names and file types,
    // not on contents.
    testsupport::WriteFile(path, "x");
    return path;
}

// Drags local files over a list's viewport and drops them there, as a file manager does;
// true when the view accepted both the drag and the drop.
bool DragAndDrop(QAbstractItemView* view, const QStringList& paths)
{
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    mime.setUrls(urls);
    QWidget* target = view->viewport();
    const QPoint at = target->rect().center();
    // The order is that of a real drag: enter, move, drop. sendEvent() delivers at once, so the
    // accepted flag can be read right after it. The mime data is only pointed to and has to
    // outlive the three events.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    // A refused drag ends here without a drop, as it would on a desktop.
    if (!enter.isAccepted() || !move.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

QStringList SourcePaths(const MainWindow& w)
{
    QStringList paths;
    for (const ListRow& row : w.queue->rows())
        paths << row.path();
    return paths;
}

} // namespace

void TestDrop::initTestCase()
{
    pictures = root.path() + QStringLiteral("/pictures/");
    other = root.path() + QStringLiteral("/other/");
    QDir().mkpath(pictures + QStringLiteral("sub"));
    QDir().mkpath(other);
    for (const char* name : {"b.jpg", "a.JPG", "c.jpeg", "notes.txt", "sub/inner.jpg"})
        Make(pictures + QLatin1String(name));
    Make(other + QStringLiteral("lone.png"));
    // The name looks like a picture but belongs to a pipe, so a check by suffix alone would let it
    // in.
    QVERIFY(mkfifo(QFile::encodeName(other + QStringLiteral("pipe.jpg")).constData(), 0600) == 0);
}

void TestDrop::folderAndFilesOnQueue()
{
    WindowFixture f;
    // A folder's pictures come in the listing order, the folder's own subfolders left out; a
    // dropped file comes whatever its type, but a pipe does not.
    QVERIFY(DragAndDrop(f.form->queueView, {other + QStringLiteral("lone.png"), pictures,
                                            other + QStringLiteral("pipe.jpg")}));
    // The result keeps the order of the drop: lone.png first, then the folder's three pictures.
    // The suffix in capitals counts as well, and notes.txt is left out because it came with a
    // folder.
    QCOMPARE(SourcePaths(*f.form), (QStringList{other + "lone.png", pictures + "a.JPG",
                                                pictures + "b.jpg", pictures + "c.jpeg"}));
    QCOMPARE(f.form->queue->row(1).Directory, pictures);
    QCOMPARE(f.form->queueStatusText->text(), QStringLiteral("Total files:4"));
    QVERIFY(f.form->renameButton->isEnabled());
}

void TestDrop::droppedTwiceLogsDuplicates()
{
    WindowFixture f;
    QVERIFY(DragAndDrop(f.form->queueView, {pictures + QStringLiteral("b.jpg")}));
    QVERIFY(DragAndDrop(f.form->queueView, {pictures}));
    // The second drop brings three pictures, one of them known. That one keeps its first place,
    // the other two are appended, and the log names it once.
    QCOMPARE(SourcePaths(*f.form),
             (QStringList{pictures + "b.jpg", pictures + "a.JPG", pictures + "c.jpeg"}));
    QCOMPARE(f.form->logText->toPlainText(),
             QStringLiteral("Duplicat file name:") + pictures + QStringLiteral("b.jpg"));
}

// late.jpg stays in the shared directory after this test, so a test that runs later would find two
// files in sub.
void TestDrop::folderOnFolderList()
{
    WindowFixture f;
    QVERIFY(DragAndDrop(f.form->folderListView, {pictures + QStringLiteral("sub")}));
    QCOMPARE(f.form->SelectedFolderPath(), pictures + QStringLiteral("sub"));
    QCOMPARE(f.form->folderRows->rowCount(), 1);
    QCOMPARE(f.form->folderRows->rows().at(0).Name, QStringLiteral("inner.jpg"));
    // The folder already selected is listed again.
    Make(pictures + QStringLiteral("sub/late.jpg"));
    QVERIFY(DragAndDrop(f.form->folderListView, {pictures + QStringLiteral("sub")}));
    QCOMPARE(f.form->folderRows->rowCount(), 2);
    // Drops on the folder list only change what is listed and put nothing in the queue.
    QCOMPARE(f.form->queue->size(), 0);
}

void TestDrop::refusesDragWithoutFiles()
{
    WindowFixture f;
    QMimeData mime;
    // The text reads like a path, but the mime data holds no URLs, and only those count as files.
    mime.setText(QStringLiteral("/tmp"));
    QDragEnterEvent enter({5, 5}, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.form->queueView->viewport(), &enter);
    QVERIFY(!enter.isAccepted());
}

QTEST_MAIN(TestDrop)
#include "test_drop.moc"
