#include "TestSupport.h"
#include "catalogue/FolderModel.h"
#include "catalogue/FolderTreeModel.h"

#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTreeView>

using testsupport::WindowFixture;
using testsupport::WriteFile;

class TestFolderTree : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startsAtHomeWithNothingListed();
    void selectFolderLists();
    void treeShowsFoldersOnlyHiddenIncluded();
    void rootKeepsItsSeparator();
    void followsFoldersMadeAndRemoved();
    void unknownFolderChangesNothing();
    void clearedSelectionEmptiesList();
    void tooltipShowsPathAsPlainText();

private:
    TForm1& form() const { return *fixture_->form; }
    QTreeView* tree() const { return form().OrtusShellTreeView1; }
    QStringList childNames(const QString& folder) const;

    std::unique_ptr<WindowFixture> fixture_;
    std::unique_ptr<QTemporaryDir> dir_;
};

namespace {

// What a tooltip shows of its text: Qt reads a text that looks like markup as rich text.
QString ShownText(const QString& tip)
{
    return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}

} // namespace

QStringList TestFolderTree::childNames(const QString& folder) const
{
    const QModelIndex parent = form().folderTree->indexOfPath(folder);
    form().folderTree->fetchMore(parent); // what the view does on expanding it
    QStringList names;
    for (int r = 0; r < form().folderTree->rowCount(parent); ++r)
        names.append(form().folderTree->index(r, 0, parent).data().toString());
    return names;
}

void TestFolderTree::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    fixture_ = std::make_unique<WindowFixture>();
}

void TestFolderTree::cleanup()
{
    fixture_.reset();
    dir_.reset();
}

void TestFolderTree::startsAtHomeWithNothingListed()
{
    QVERIFY(WriteFile(fixture_->home.filePath(QStringLiteral("a.jpg")), "x"));
    const QString home = QDir::cleanPath(fixture_->homePath());
    QCOMPARE(form().SelectedFolderPath(), home);
    QVERIFY(tree()->isExpanded(tree()->currentIndex()));
    QCOMPARE(form().folderTree->index(0, 0).data().toString(), home);
    QCOMPARE(form().folderTree->index(1, 0).data().toString(), QStringLiteral("/"));
    QCOMPARE(form().folderRows->rowCount(), 0);
    QCOMPARE(form().G.CurrentFolder, QString());
}

void TestFolderTree::selectFolderLists()
{
    const QString sub = dir_->filePath(QStringLiteral("trip/day1"));
    QVERIFY(QDir().mkpath(sub));
    QVERIFY(WriteFile(sub + QStringLiteral("/IMG_1.jpg"), "x"));

    QVERIFY(form().SelectFolder(sub));

    QCOMPARE(form().SelectedFolderPath(), sub);
    QVERIFY(tree()->isExpanded(form().folderTree->indexOfPath(dir_->filePath("trip"))));
    QCOMPARE(form().folderRows->rowCount(), 1);
    QCOMPARE(form().folderRows->rows().first().Directory, sub + QLatin1Char('/'));
    QCOMPARE(form().StatusBar2Panel->text(), QStringLiteral("Total files:1"));
}

void TestFolderTree::treeShowsFoldersOnlyHiddenIncluded()
{
    const QDir d(dir_->path());
    QVERIFY(d.mkdir(QStringLiteral("b")));
    QVERIFY(d.mkdir(QStringLiteral(".hidden")));
    QVERIFY(d.mkdir(QStringLiteral("A")));
    QVERIFY(WriteFile(d.filePath(QStringLiteral("c.jpg")), "x"));
    QCOMPARE(childNames(dir_->path()), QStringList({".hidden", "A", "b"}));
}

void TestFolderTree::rootKeepsItsSeparator()
{
    QVERIFY(form().SelectFolder(QStringLiteral("/")));
    QCOMPARE(form().SelectedFolderPath(), QStringLiteral("/"));
    QCOMPARE(form().G.CurrentFolder, QStringLiteral("/"));
}

void TestFolderTree::followsFoldersMadeAndRemoved()
{
    // The output folder that start-up makes shows under home.
    QTRY_VERIFY(childNames(fixture_->homePath()).contains(QStringLiteral("quentora")));

    const QDir d(dir_->path());
    QVERIFY(d.mkdir(QStringLiteral("m")));
    QCOMPARE(childNames(dir_->path()), QStringList({"m"}));
    QVERIFY(d.mkdir(QStringLiteral("k")));
    QTRY_COMPARE(childNames(dir_->path()), QStringList({"k", "m"}));
    QVERIFY(d.rmdir(QStringLiteral("m")));
    QTRY_COMPARE(childNames(dir_->path()), QStringList({"k"}));

    // A folder looked up before the change is noticed is found all the same.
    QVERIFY(d.mkdir(QStringLiteral("j")));
    QVERIFY(form().SelectFolder(dir_->filePath(QStringLiteral("j"))));
    QCOMPARE(form().SelectedFolderPath(), dir_->filePath(QStringLiteral("j")));
    QCOMPARE(childNames(dir_->path()), QStringList({"j", "k"}));
}

void TestFolderTree::unknownFolderChangesNothing()
{
    const QString before = form().SelectedFolderPath();
    QVERIFY(!form().SelectFolder(dir_->filePath(QStringLiteral("missing"))));
    QVERIFY(WriteFile(dir_->filePath(QStringLiteral("file.jpg")), "x"));
    QVERIFY(!form().SelectFolder(dir_->filePath(QStringLiteral("file.jpg"))));
    QVERIFY(!form().SelectFolder(QStringLiteral("relative")));
    QCOMPARE(form().SelectedFolderPath(), before);
}

void TestFolderTree::clearedSelectionEmptiesList()
{
    QVERIFY(WriteFile(dir_->filePath(QStringLiteral("a.jpg")), "x"));
    QVERIFY(form().SelectFolder(dir_->path()));
    QCOMPARE(form().folderRows->rowCount(), 1);
    tree()->selectionModel()->clearSelection();
    QCOMPARE(form().SelectedFolderPath(), QString());
    QCOMPARE(form().folderRows->rowCount(), 0);
}

void TestFolderTree::tooltipShowsPathAsPlainText()
{
    const QString folder = dir_->filePath(QStringLiteral("<b>Tom &amp;  Jerry"));
    QVERIFY(QDir().mkpath(folder));
    const QModelIndex index = form().folderTree->indexOfPath(folder);
    QVERIFY(index.isValid());
    QCOMPARE(ShownText(index.data(Qt::ToolTipRole).toString()), folder);
}

QTEST_MAIN(TestFolderTree)
#include "test_folder_tree.moc"
