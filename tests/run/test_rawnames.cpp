/*
 * Checks that file names which are not valid UTF-8 survive every step: listing, queueing,
 * renaming, undo, copying and the picture view. DecodePath turns a name's bytes into a QString and
 * EncodePath must give the same bytes back; the escaped forms are for reading only. The helpers
 * create and read such files by their bytes, and the tests compare bytes on disk with the text
 * shown in the window. Tests that leave such names behind remove them before their temporary
 * folder is deleted.
 */
#include "ExifJpeg.h"
#include "RunFixture.h"
#include "app/FolderTreeModel.h"
#include "app/OutputListBox.h"
#include "catalogue/EscapedForDisplay.h"
#include "catalogue/FolderModel.h"
#include "platform/DirSearch.h"
#include "platform/FileOps.h"
#include "platform/FileStatus.h"
#include "platform/PathCodec.h"
#include "preview/PictureView.h"
#include "queue/QueueModel.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::DecodePath;
using platform::EncodePath;

namespace {

// Writes `bytes` to the file whose name is exactly `name` (raw bytes) in `folder`.
bool WriteRaw(const QString& folder, const QByteArray& name, const QByteArray& bytes)
{
    // Joined as bytes with nothing in between, so the folder must end with a separator.
    const QByteArray path = EncodePath(folder) + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    // The close comes first in the condition so that the descriptor is released after a failed or
    // short write too.
    return ::close(fd) == 0 && ok;
}

QByteArray ReadRaw(const QString& folder, const QByteArray& name)
{
    // Reads with a limit of 1 << 20, or 1048576, bytes. A failed read gives an empty array, which
    // a comparison with real content then reports.
    return platform::ReadRegularFile(DecodePath(EncodePath(folder) + name), 1 << 20).value_or("");
}

// The names in a folder, as the file system has them, in byte order.
QList<QByteArray> RawNames(const QString& folder)
{
    QList<QByteArray> names;
    for (const QString& name : platform::FindFiles(folder, "*"))
        names.append(EncodePath(name));
    std::sort(names.begin(), names.end());
    return names;
}

// Qt's own removal cannot reach names that are no UTF-8.
void RemoveRawFiles(const QStringList& folders)
{
    // The empty prefix matches every name, so the folder loses all its files and not just the
    // raw-named ones.
    for (const QString& folder : folders)
        platform::RemoveFilesStartingWith(folder, {});
}

// Latin-1, a lone continuation byte, bytes that never start UTF-8, and valid UTF-8 beside them.
const QList<QByteArray> Names{"caf\xe9.jpg", "\x80lone.jpg", "\xff\xfe.jpg",
                              "\xc3\xa9t\xc3\xa9.jpg"};

} // namespace

class TestRawNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void listedQueuedRenamedAndUndone();
    void copiedWithTheirDates();
    void previewed();
    void foldersSoNamedStayApart();
    void backslashShownAsItself();
};

void TestRawNames::roundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("printed"); // on the command line
    QTest::newRow("plain") << QByteArray("a.jpg") << "a.jpg"
                           << "a.jpg";
    QTest::newRow("valid UTF-8") << QByteArray("\xc3\xa9t\xc3\xa9 \xf0\x9f\x93\xb7") << "été 📷"
                                 << "été 📷";
    QTest::newRow("Latin-1") << QByteArray("caf\xe9.jpg") << "caf\\xE9.jpg"
                             << "caf\\xE9.jpg";
    QTest::newRow("lone continuation") << QByteArray("\x80") << "\\x80"
                                       << "\\x80";
    QTest::newRow("FF FE") << QByteArray("\xff\xfe") << "\\xFF\\xFE"
                           << "\\xFF\\xFE";
    // Decoded carelessly, C0 AF gives 0x2F, the slash, and a name would turn into a path. Strict
    // UTF-8 forbids the longer form, so both bytes are kept as raw ones.
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << "\\xC0\\xAF"
                                    << "\\xC0\\xAF";
    // These bytes would encode U+D800, half of a UTF-16 pair and no character by itself.
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << "\\xED\\xA0\\x80"
                                       << "\\xED\\xA0\\x80";
    // E2 opens a sequence of three bytes and just two are there; the a before it is still decoded
    // as usual.
    QTest::newRow("cut short") << QByteArray("a\xe2\x82") << "a\\xE2\\x82"
                               << "a\\xE2\\x82";
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << "\\xF4\\x90\\x80\\x80"
                                   << "\\xF4\\x90\\x80\\x80";
    // The name is four plain characters, a backslash and xE9. On display it looks like the single
    // byte E9; the console form doubles the backslash, which keeps the two apart.
    QTest::newRow("backslash") << QByteArray("\\xE9") << "\\xE9"
                               << "\\\\xE9";
}

void TestRawNames::roundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QFETCH(QString, printed);
    const QString text = DecodePath(bytes);
    // The rule that all file access rests on: one changed byte would name another file or none.
    QCOMPARE(EncodePath(text), bytes);
    QCOMPARE(EscapedForDisplay(text), shown);
    QCOMPARE(EscapedForConsole(text), printed);
}

void TestRawNames::listedQueuedRenamedAndUndone()
{
    RunFixture r;
    MainWindow& form = r.form();
    // File i has 100 + i bytes of its own letter, so size and content both tell which file is
    // which, whatever its name has become.
    for (int i = 0; i < Names.size(); ++i)
        QVERIFY(WriteRaw(r.photos, Names[i], QByteArray(100 + i, char('a' + i))));
    QVERIFY(r.queueAll(r.photos));

    QCOMPARE(form.folderRows->rowCount(), 4);
    for (const ListRow& row : form.folderRows->rows()) {
        const int i = int(Names.indexOf(EncodePath(row.Name)));
        QVERIFY2(i >= 0, qPrintable(EscapedForDisplay(row.Name)));
        QCOMPARE(row.Size, qint64(100 + i));
    }
    QCOMPARE(form.folderRows->index(0, 0).data().toString(), QString("caf\\xE9.jpg"));
    QCOMPARE(form.queue->size(), 4);

    r.run();
    QCOMPARE(r.log(), QStringList());
    QCOMPARE(FilesIn(r.photos), (QStringList{"T1.jpg", "T2.jpg", "T3.jpg", "T4.jpg"}));
    for (int q = 0; q < 4; ++q) {
        const int i = int(Names.indexOf(EncodePath(r.queueNames().at(q))));
        QCOMPARE(i, -1); // the queue follows the new names
    }

    form.undoAction->trigger();
    QVERIFY(testsupport::WaitIdle(form));
    QCOMPARE(r.log(), QStringList{"Undone: 4 of 4 files."});
    QList<QByteArray> expected = Names;
    std::sort(expected.begin(), expected.end());
    QCOMPARE(RawNames(r.photos), expected);
    for (int i = 0; i < Names.size(); ++i)
        QCOMPARE(ReadRaw(r.photos, Names[i]), QByteArray(100 + i, char('a' + i)));
    // The undo has brought the raw names back, so they must be removed here, before the fixture's
    // own cleanup.
    RemoveRawFiles({r.photos});
}

// Copies of raw-named pictures, with the date read from one's EXIF and the others' file times.
void TestRawNames::copiedWithTheirDates()
{
    RunFixture r;
    testsupport::ExifSpec spec;
    spec.dateTimeOriginal = QByteArray("2009:06:28 14:03:11", 20);
    const QByteArray jpeg = testsupport::ExifJpeg(spec);
    QVERIFY(WriteRaw(r.photos, Names[0], jpeg));
    QVERIFY(r.queueAll(r.photos));
    r.form().addDateCheck->setChecked(true);
    r.copyInto(r.out);

    r.run();
    QCOMPARE(r.log(), QStringList());
    // The name is T, the capture date 20090628 and the number 1, so the EXIF data was read through
    // the raw path.
    QCOMPARE(FilesIn(r.out), QStringList{"T200906281.jpg"});
    QCOMPARE(ReadFile(r.out + "T200906281.jpg"), jpeg);
    QCOMPARE(ReadRaw(r.photos, Names[0]), jpeg);
    RemoveRawFiles({r.photos});
}

void TestRawNames::previewed()
{
    RunFixture r;
    QVERIFY(WriteRaw(r.photos, Names[2], testsupport::PlainJpeg()));
    QVERIFY(r.show(r.photos));
    MainWindow& form = r.form();
    form.folderListView->selectionModel()->select(
        form.folderRows->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    form.showFolderRowPicture();
    // The picture may arrive after the call returns, so its size is polled for up to 20 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(form.pictureView->PictureSize(), QSize(16, 8), 20000);
    RemoveRawFiles({r.photos});
}

void TestRawNames::foldersSoNamedStayApart()
{
    QTemporaryDir base;
    const QString root = base.path() + "/";
    // Plain UTF-8 decoding would turn both E9 and E8 into the same replacement character and make
    // one folder of two. The folders are made with the system call, which takes the bytes as they
    // are.
    for (const QByteArray& name : {QByteArray("x\xe9"), QByteArray("x\xe8")})
        QVERIFY(::mkdir((EncodePath(root) + name).constData(), 0755) == 0);
    QVERIFY(WriteRaw(DecodePath(EncodePath(root) + "x\xe9/"), "one.jpg", "1"));
    QVERIFY(WriteRaw(DecodePath(EncodePath(root) + "x\xe8/"), "two.jpg", "2"));
    testsupport::WindowFixture window;
    MainWindow& form = *window.form;

    const QModelIndex parent = form.folderTree->indexOfPath(base.path());
    QVERIFY(parent.isValid());
    form.folderTree->fetchMore(parent); // what the view does on expanding it
    QStringList shown;
    for (int row = 0; row < form.folderTree->rowCount(parent); ++row)
        shown.append(form.folderTree->index(row, 0, parent).data().toString());
    QCOMPARE(shown, (QStringList{"x\\xE8", "x\\xE9"}));

    const QString first = DecodePath(EncodePath(root) + "x\xe9");
    // Each folder holds a file of a different name, so the list shows whether the selection
    // reached the right one.
    QVERIFY(form.SelectFolder(first));
    QCOMPARE(form.SelectedFolderPath(), first);
    QCOMPARE(form.folderRows->rowCount(), 1);
    QCOMPARE(form.folderRows->rows().at(0).Name, QString("one.jpg"));
    QVERIFY(form.SelectFolder(DecodePath(EncodePath(root) + "x\xe8")));
    QCOMPARE(form.folderRows->rows().at(0).Name, QString("two.jpg"));
    const QString second = DecodePath(EncodePath(root) + "x\xe8");
    // The files go first because rmdir removes only an empty folder.
    RemoveRawFiles({first + "/", second + "/"});
    for (const QString& folder : {first, second})
        QCOMPARE(::rmdir(EncodePath(folder).constData()), 0);
}

// A backslash is an ordinary character of a name here: every list, the examples, Preview Output
// and the log show it as the disk holds it.
void TestRawNames::backslashShownAsItself()
{
    RunFixture r;
    MainWindow& form = r.form();
    QVERIFY(WritePhotos(r.photos, {"A\\B.jpg"}));
    QVERIFY(r.queueAll(r.photos));
    // The prefix may hold a backslash, unlike a slash: with the number 1 and the extension it
    // gives A\B1.jpg, one name in the same folder.
    form.prefixEdit->setText("A\\B");
    QCOMPARE(form.folderRows->index(0, 0).data().toString(), QString("A\\B.jpg"));
    QCOMPARE(form.queueView->model()->index(0, 0).data().toString(), QString("A\\B.jpg"));
    QCOMPARE(form.firstExampleLabel->text(), QString("A\\B1.jpg"));

    form.previewButton->click();
    QVERIFY(testsupport::WaitIdle(form));
    QCOMPARE(form.outputListBox->model()->index(0, 0).data().toString(), r.photos + "A\\B1.jpg");

    form.queueAllRows(); // the same file again
    QCOMPARE(r.log(), QStringList{"Duplicat file name:" + r.photos + "A\\B.jpg"});

    r.run();
    QCOMPARE(FilesIn(r.photos), QStringList{"A\\B1.jpg"});
    QCOMPARE(form.queueView->model()->index(0, 0).data().toString(), QString("A\\B1.jpg"));
    QCOMPARE(form.folderRows->index(0, 0).data().toString(), QString("A\\B1.jpg"));
}

QTEST_MAIN(TestRawNames)
#include "test_rawnames.moc"
