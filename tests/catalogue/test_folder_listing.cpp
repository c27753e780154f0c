/*
 * Checks how the main window lists a folder: which files the mask lets in, in what order, what
 * each row holds, and what the status bar counts. Each test starts with a new window and an empty
 * temporary folder, usually fills the folder, lists it through ListFolder or SelectFolder, and
 * reads the rows back from the model. The tests that click the refresh button or the check box
 * choose the folder with SelectFolder beforehand. The mask comes from the filter edit, which the
 * check box also writes to.
 */
#include "TestSupport.h"
#include "catalogue/FileInfo.h"
#include "catalogue/FolderModel.h"
#include "catalogue/TypeNames.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <sys/stat.h>

using testsupport::SetFileTimes;
using testsupport::WindowFixture;
using testsupport::WriteFile;

namespace {

TDateTime Value(QDate date, QTime time)
{
    // Days since 30 December 1899, with the time of day as the fraction: 18:00 adds 0.75.
    return double(QDate(1899, 12, 30).daysTo(date)) + time.msecsSinceStartOfDay() / 86400000.0;
}

} // namespace

class TestFolderListing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void listsMatchingFilesInOrder();
    void folderWithClosingSeparator();
    void rootKeepsOneSeparator();
    void missingFolderGivesEmptyList();
    void blankPathEmptiesList();
    void maskComesFromFilterEdit();
    void refreshPicksUpChanges();
    void dateColumnShowsLastAccess();
    void allKindsBox_data();
    void allKindsBox();
    void uncheckingRestoresPictureMask();

private:
    QStringList names() const;
    int listedRows() const { return form().folderRows->rowCount(); }
    // Goes through fixture_, so it may be called just between init and cleanup.
    MainWindow& form() const { return *fixture_->form; }

    std::unique_ptr<WindowFixture> fixture_;
    std::unique_ptr<QTemporaryDir> dir_;
};

QStringList TestFolderListing::names() const
{
    // The names keep the order of the model's rows, so comparing this list checks the sorting as
    // well as the choice of files.
    QStringList list;
    for (const ListRow& r : form().folderRows->rows())
        list.append(r.Name);
    return list;
}

void TestFolderListing::init()
{
    fixture_ = std::make_unique<WindowFixture>();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestFolderListing::cleanup()
{
    // The window goes first, so that it does not outlive the folder it may be listing.
    fixture_.reset();
    dir_.reset();
}

void TestFolderListing::listsMatchingFilesInOrder()
{
    const QDir d(dir_->path());
    for (const char* name : {"b.jpg", "A.JPEG", "_c.jpg", "c.Jpg", "a.jpg", "D.jpg", ".a.jpg",
                             "note.txt", "photo.jpg.bak", "x.png"})
        QVERIFY(WriteFile(d.filePath(QLatin1String(name)), "data"));
    // The folder and the named pipe bear names that fit the mask, so it is their kind that must
    // keep them out of the list. The symbolic link made after them leads to a regular file and is
    // listed.
    QVERIFY(d.mkdir(QStringLiteral("x.jpg")));
    QCOMPARE(mkfifo(QFile::encodeName(d.filePath(QStringLiteral("fifo.jpg"))).constData(), 0644),
             0);
    QVERIFY(
        QFile::link(d.filePath(QStringLiteral("b.jpg")), d.filePath(QStringLiteral("link.jpg"))));

    form().ListFolder(dir_->path());

    // The order ignores case, so c.Jpg stands before D.jpg, and A.JPEG before a.jpg because e
    // comes before g. The underscore sorts after the letters, as it does when they are compared in
    // upper case: it is 0x5F, after Z (0x5A) but before a (0x61).
    QCOMPARE(names(),
             QStringList({"A.JPEG", "a.jpg", "b.jpg", "c.Jpg", "D.jpg", "link.jpg", "_c.jpg"}));
    const ListRow& row = form().folderRows->rows().first();
    QCOMPARE(row.Directory, dir_->path() + QLatin1Char('/'));
    QCOMPARE(TypeText(row), QStringLiteral("JPEG image"));
    // The four bytes of "data", shown as a bare number.
    QCOMPARE(form().folderRows->index(0, ListRowModel::SizeColumn).data().toString(), "4");
    QCOMPARE(form().state.CurrentFolder, dir_->path() + QLatin1Char('/'));
    // x.png is a photo the mask leaves out.
    QCOMPARE(form().folderStatusText->text(),
             QStringLiteral("Total files:7   Not shown: 1 photos and videos"));
}

void TestFolderListing::folderWithClosingSeparator()
{
    QVERIFY(WriteFile(dir_->filePath(QStringLiteral("a.jpg")), "x"));
    // The separator is already there, and the row's directory must still end in a single one.
    form().ListFolder(dir_->path() + QLatin1Char('/'));
    QCOMPARE(listedRows(), 1);
    QCOMPARE(form().folderRows->rows().first().Directory, dir_->path() + QLatin1Char('/'));
}

void TestFolderListing::rootKeepsOneSeparator()
{
    form().ListFolder(QStringLiteral("/"));
    QCOMPARE(form().state.CurrentFolder, QStringLiteral("/"));
    // What lies in the root folder depends on the machine, so the loop checks whatever rows there
    // are, perhaps none. The check of CurrentFolder above holds in either case.
    for (const ListRow& r : form().folderRows->rows())
        QCOMPARE(r.Directory, QStringLiteral("/"));
}

void TestFolderListing::missingFolderGivesEmptyList()
{
    QVERIFY(WriteFile(dir_->filePath(QStringLiteral("a.jpg")), "x"));
    // The first listing puts a row in the list, so the empty result further down proves that old
    // rows are cleared when the folder cannot be read.
    form().ListFolder(dir_->path());
    QCOMPARE(listedRows(), 1);
    form().ListFolder(dir_->filePath(QStringLiteral("missing")));
    QCOMPARE(listedRows(), 0);
    QCOMPARE(form().folderStatusText->text(), QStringLiteral("Total files:0"));
}

void TestFolderListing::blankPathEmptiesList()
{
    QVERIFY(WriteFile(dir_->filePath(QStringLiteral("a.jpg")), "x"));
    form().ListFolder(dir_->path());
    QCOMPARE(listedRows(), 1);
    form().ListFolder(QStringLiteral(" \t"));
    QCOMPARE(listedRows(), 0);
    // The blank path is kept as it was given, neither trimmed nor ended with a separator.
    QCOMPARE(form().state.CurrentFolder, QStringLiteral(" \t"));
    QCOMPARE(form().folderStatusText->text(), QStringLiteral("Total files:0"));
}

void TestFolderListing::maskComesFromFilterEdit()
{
    for (const char* name : {"a.jpg", "b.png", "c.PNG", "dd.png"})
        QVERIFY(WriteFile(dir_->filePath(QLatin1String(name)), "x"));
    // A question mark stands for exactly one character, so dd.png is left out, while c.PNG fits
    // because case does not count.
    form().filterEdit->setText(QStringLiteral("?.png"));
    form().ListFolder(dir_->path());
    QCOMPARE(names(), QStringList({"b.png", "c.PNG"}));
}

void TestFolderListing::refreshPicksUpChanges()
{
    QVERIFY(WriteFile(dir_->filePath(QStringLiteral("a.jpg")), "x"));
    QVERIFY(WriteFile(dir_->filePath(QStringLiteral("b.jpg")), "x"));
    QVERIFY(form().SelectFolder(dir_->path()));
    QCOMPARE(names(), QStringList({"a.jpg", "b.jpg"}));

    // One file goes and one comes before the click. The new name ends in .jpeg, which the same
    // picture mask lets in.
    QVERIFY(QFile::remove(dir_->filePath(QStringLiteral("a.jpg"))));
    QVERIFY(WriteFile(dir_->filePath(QStringLiteral("c.jpeg")), "x"));
    form().refreshButton->click();
    QCOMPARE(names(), QStringList({"b.jpg", "c.jpeg"}));
}

void TestFolderListing::dateColumnShowsLastAccess()
{
    const QString midnight = dir_->filePath(QStringLiteral("a.jpg"));
    const QString afternoon = dir_->filePath(QStringLiteral("b.jpg"));
    QVERIFY(WriteFile(midnight, "x"));
    QVERIFY(WriteFile(afternoon, "x"));
    // The write time lies on another day than both access times, so a column that showed the wrong
    // one of the two could not pass.
    const QDateTime written(QDate(2019, 5, 6), QTime(7, 8, 10));
    QVERIFY(SetFileTimes(midnight, written, QDateTime(QDate(2021, 3, 4), QTime(0, 0))));
    QVERIFY(SetFileTimes(afternoon, written, QDateTime(QDate(2021, 3, 4), QTime(13, 45, 11))));

    form().ListFolder(dir_->path());

    const QLocale locale = QLocale::system();
    const QString date = locale.toString(QDate(2021, 3, 4), QLocale::ShortFormat);
    QCOMPARE(listedRows(), 2);
    const auto dateShown = [&](int row) {
        return form().folderRows->index(row, ListRowModel::DateColumn).data().toString();
    };
    QCOMPARE(dateShown(0), date);
    // The access time was set to 13:45:11; the record holds even seconds, so 13:45:10 is expected.
    // The first row was set to midnight and shows the date alone.
    QCOMPARE(dateShown(1), DateTimeText(Value(QDate(2021, 3, 4), QTime(13, 45, 10))));
}

void TestFolderListing::allKindsBox_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("mask"); // typed after the box is set; empty keeps the box's own
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("status");
    // Six of the seven files made by the test are photos or videos, d.txt being the other one.
    // Listed and not shown therefore add up to six in each row of the table: 2 and 4, 6 and 0, 1
    // and 5, 0 and 6.
    QTest::newRow("unchecked: JPEGs, the rest counted")
        << false << QString() << QStringList{"a.jpg", "e.jpeg"}
        << "Total files:2   Not shown: 4 photos and videos";
    QTest::newRow("checked: every photo and video, no other file")
        << true << QString() << QStringList{"a.jpg", "b.HEIC", "c.mov", "e.jpeg", "f.NEF", "g.png"}
        << "Total files:6";
    QTest::newRow("checked, narrower mask") << true << "*.mov" << QStringList{"c.mov"}
                                            << "Total files:1   Not shown: 5 photos and videos";
    // d.txt fits this mask and is still not listed: with the box checked, the mask narrows the
    // photos and videos and cannot bring in other files.
    QTest::newRow("checked, mask of other files only")
        << true << "*.txt" << QStringList{} << "Total files:0   Not shown: 6 photos and videos";
}

// The box picks the kinds of the listing; the status bar counts the photos the mask hides.
void TestFolderListing::allKindsBox()
{
    QFETCH(bool, checked);
    QFETCH(QString, mask);
    QFETCH(QStringList, listed);
    QFETCH(QString, status);
    for (const char* name : {"a.jpg", "b.HEIC", "c.mov", "d.txt", "e.jpeg", "f.NEF", "g.png"})
        QVERIFY(WriteFile(dir_->filePath(QLatin1String(name)), "x"));
    QVERIFY(form().SelectFolder(dir_->path()));
    // The box comes before the typed mask because a click on it writes its own mask into the
    // filter edit, and text typed earlier would be lost.
    if (checked)
        form().allKindsCheckBox->click();
    if (!mask.isEmpty()) {
        form().filterEdit->setText(mask);
        form().refreshButton->click();
    }
    QCOMPARE(names(), listed);
    QCOMPARE(form().folderStatusText->text(), status);
}

void TestFolderListing::uncheckingRestoresPictureMask()
{
    QVERIFY(WriteFile(dir_->filePath(QStringLiteral("a.jpg")), "x"));
    QVERIFY(WriteFile(dir_->filePath(QStringLiteral("b.heic")), "x"));
    QVERIFY(form().SelectFolder(dir_->path()));
    QCOMPARE(form().allKindsCheckBox->text(), QStringLiteral("All photos and videos"));
    QVERIFY(!form().allKindsCheckBox->isChecked());
    form().allKindsCheckBox->click();
    QCOMPARE(form().filterEdit->text(), QStringLiteral("*"));
    QCOMPARE(names(), QStringList({"a.jpg", "b.heic"}));
    // The second click brings back the picture mask and makes the list again by itself. b.heic
    // leaves the rows and is counted as not shown instead.
    form().allKindsCheckBox->click();
    QCOMPARE(form().filterEdit->text(), QStringLiteral("*.j*g"));
    QCOMPARE(names(), QStringList({"a.jpg"}));
    QCOMPARE(form().folderStatusText->text(),
             QStringLiteral("Total files:1   Not shown: 1 photos and videos"));
}

QTEST_MAIN(TestFolderListing)
#include "test_folder_listing.moc"
