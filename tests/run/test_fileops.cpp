#include "TestSupport.h"
#include "platform/FileOps.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace platform;

namespace {

// A file that cannot be opened reads as empty, just like a file with no bytes. Comparing with
// non-empty bytes therefore also proves that the file exists.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Bytes climb by 7 and wrap at 256: seed 3 gives 3, 10, 17 and so on. As 7 is odd, all 256 values
// pass before the sequence repeats, so a copied block that is lost or shifted usually shows in a
// comparison.
QByteArray pattern(int size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(seed + i * 7);
    return bytes;
}

// Every entry of a folder, hidden ones included: a leftover temporary file shows here.
QStringList entries(const QString& folder)
{
    // Sorted by name, so the result can be compared with a list written out in order.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

class TestFileOps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after a failed test too. Hooks set by the tests capture local variables by reference
    // and must not outlive them.
    void cleanup() { faults::Reset(); }

    void initTestCase_data();
    void init();
    void renameMovesTheFile();
    void renameNeverReplaces();
    void renameRefusesAFileThatAppearsJustBefore();
    void renameOfAMissingFileFails();
    void renameChangingOnlyLetterCase();

    void copyKeepsBytesTimeAndPermissions();
    void copyNeverReplaces_data();
    void copyNeverReplaces();
    void failedCopyLeavesNoFile_data();
    void failedCopyLeavesNoFile();

    void folderAndFileTests();
};

// Every test runs with the kernel's no-replace rename and with the link and unlink that stand in
// where a file system does not offer it, with the buffer copy that stands in where
// copy_file_range cannot copy between two files, and with the named temporary file that stands
// in for a copy with no name where the file system cannot make one.
void TestFileOps::initTestCase_data()
{
    QTest::addColumn<bool>("linkFallback");
    QTest::addColumn<bool>("bufferCopy");
    QTest::addColumn<bool>("namedTemporary");
    QTest::newRow("no-replace rename") << false << false << false;
    // This row turns unnamed files off as well, so a copy goes through a named temporary file
    // while the no-replace rename is missing too.
    QTest::newRow("link and unlink") << true << false << true;
    QTest::newRow("buffer copy") << false << true << false;
    QTest::newRow("named temporary file") << false << false << true;
}

void TestFileOps::init()
{
    // The global row is read anew for each test function and data row. All three switches are set,
    // false ones included, so the settings depend on this row alone.
    QFETCH_GLOBAL(bool, linkFallback);
    QFETCH_GLOBAL(bool, bufferCopy);
    QFETCH_GLOBAL(bool, namedTemporary);
    faults::SetNoReplaceUnsupported(linkFallback);
    faults::SetCopyRangeUnsupported(bufferCopy);
    faults::SetUnnamedFilesUnsupported(namedTemporary);
}

void TestFileOps::renameMovesTheFile()
{
    QTemporaryDir dir;
    const QString from = dir.filePath("a.jpg"), to = dir.filePath("b.jpg");
    QVERIFY(testsupport::WriteFile(from, "one"));
    const RenameResult r = RenameNoReplace(from, to);
    QCOMPARE(r.status, RenameStatus::Ok);
    QVERIFY(r.error.isEmpty());
    // The old name must be gone as well: link and unlink give the file both names for a moment,
    // and stopping after the link would leave two entries here.
    QCOMPARE(entries(dir.path()), QStringList{"b.jpg"});
    QCOMPARE(readAll(to), QByteArray("one"));
}

void TestFileOps::renameNeverReplaces()
{
    QTemporaryDir dir;
    const QString from = dir.filePath("a.jpg"), to = dir.filePath("b.jpg");
    QVERIFY(testsupport::WriteFile(from, "one"));
    QVERIFY(testsupport::WriteFile(to, "two"));
    // The two files hold different bytes, so a replaced target or a changed source would show
    // below.
    const RenameResult r = RenameNoReplace(from, to);
    QCOMPARE(r.status, RenameStatus::TargetExists);
    QVERIFY(!r.error.isEmpty());
    QCOMPARE(readAll(from), QByteArray("one"));
    QCOMPARE(readAll(to), QByteArray("two"));
}

void TestFileOps::renameRefusesAFileThatAppearsJustBefore()
{
    QTemporaryDir dir;
    const QString from = dir.filePath("a.jpg"), to = dir.filePath("b.jpg");
    QVERIFY(testsupport::WriteFile(from, "one"));
    QVERIFY(!FileExists(to));
    int calls = 0;
    // The hook puts a file at the target after RenameNoReplace has been entered, when a look at
    // the target beforehand would have found it free. Only a rename that itself refuses to replace
    // passes. A failing check in the lambda leaves just the lambda, so the count is tested
    // afterwards to show that the hook ran.
    faults::SetBeforeRename([&](const QString& f, const QString& t) {
        ++calls;
        QCOMPARE(f, from);
        QCOMPARE(t, to);
        QVERIFY(testsupport::WriteFile(to, "intruder"));
    });
    QCOMPARE(RenameNoReplace(from, to).status, RenameStatus::TargetExists);
    QCOMPARE(calls, 1);
    QCOMPARE(readAll(from), QByteArray("one"));
    QCOMPARE(readAll(to), QByteArray("intruder"));
}

void TestFileOps::renameOfAMissingFileFails()
{
    QTemporaryDir dir;
    // The error is the system's own text for ENOENT, and the failed call must not create the
    // target.
    const RenameResult r = RenameNoReplace(dir.filePath("gone.jpg"), dir.filePath("b.jpg"));
    QCOMPARE(r.status, RenameStatus::Failed);
    QCOMPARE(r.error, qt_error_string(ENOENT));
    QVERIFY(entries(dir.path()).isEmpty());
}

void TestFileOps::renameChangingOnlyLetterCase()
{
    QTemporaryDir dir;
    QVERIFY(testsupport::WriteFile(dir.filePath("a.jpg"), "one"));
    // Where a file system ignores letter case, the new name already leads to the file itself. That
    // must not count as a taken target.
    QCOMPARE(RenameNoReplace(dir.filePath("a.jpg"), dir.filePath("A.JPG")).status,
             RenameStatus::Ok);
    QCOMPARE(entries(dir.path()), QStringList{"A.JPG"});
}

void TestFileOps::copyKeepsBytesTimeAndPermissions()
{
    QTemporaryDir in, out;
    const QString source = in.filePath("a.jpg"), target = out.filePath("b.jpg");
    // 307217 bytes: several blocks and a tail of 17, so a copy that handles only whole blocks
    // would come out short.
    const QByteArray bytes = pattern(300 * 1024 + 17, 3);
    QVERIFY(testsupport::WriteFile(source, bytes));
    const QDateTime written(QDate(2009, 6, 28), QTime(14, 30, 2));
    // The two times lie three days apart, so a copy that took over the wrong one would fail the
    // check of the modification time.
    QVERIFY(testsupport::SetFileTimes(source, written, written.addDays(3)));
    // Owner read and write, group read, nothing for others: a mode that new files do not get under
    // the common umask of 022, so the match below means it was carried over.
    QVERIFY(QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));

    const RenameResult r = CopyNoReplace(source, target);
    QCOMPARE(r.status, RenameStatus::Ok);
    QVERIFY(r.error.isEmpty());
    QCOMPARE(readAll(target), bytes);
    QCOMPARE(QFileInfo(target).lastModified(), written);
    QCOMPARE(QFileInfo(target).permissions(), QFileInfo(source).permissions());
    QCOMPARE(entries(out.path()), QStringList{"b.jpg"});
    QCOMPARE(readAll(source), bytes);
}

void TestFileOps::copyNeverReplaces_data()
{
    // `target` names what stands in the way; `appearsLate` says whether it is there from the start
    // or turns up just before the finished copy is placed.
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("appearsLate");
    QTest::newRow("file") << "file" << false;
    QTest::newRow("read-only file") << "read-only" << false;
    QTest::newRow("link to a file") << "link" << false;
    QTest::newRow("dangling link") << "dangling" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("the source itself") << "source" << false;
    QTest::newRow("file appearing before the placement") << "file" << true;
    QTest::newRow("folder appearing before the placement") << "folder" << true;
}

// Whatever stands at the target, before the copy or appearing while it is written, stays as
// it was, its mode and times included, and no temporary file is left.
void TestFileOps::copyNeverReplaces()
{
    QFETCH(QString, target);
    QFETCH(bool, appearsLate);
    QTemporaryDir dir;
    const QString source = dir.filePath("a.jpg"), other = dir.filePath("other.jpg");
    QString to = dir.filePath("b.jpg");
    QVERIFY(testsupport::WriteFile(source, pattern(200 * 1024, 5)));
    QVERIFY(testsupport::WriteFile(other, "the other file"));
    const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6));
    // Captures by reference, because the "source" row redirects `to` to the source path. It must
    // then run before `to` is handed to CopyNoReplace, which the early branch below ensures.
    const auto place = [&] {
        if (target == "folder") {
            QVERIFY(QDir().mkdir(to));
            QVERIFY(testsupport::WriteFile(to + "/inside", "kept"));
        } else if (target == "link") {
            QVERIFY(QFile::link(other, to));
        } else if (target == "dangling") {
            QVERIFY(QFile::link(dir.filePath("nowhere"), to));
        } else if (target == "source") {
            to = source;
        } else {
            QVERIFY(testsupport::WriteFile(to, "old and longer"));
            QVERIFY(testsupport::SetFileTimes(to, old, old));
            if (target == "read-only")
                QVERIFY(QFile::setPermissions(to, QFile::ReadOwner | QFile::ReadGroup));
        }
    };
    // The hook fires when the copy is about to get its final name, so the target was still free
    // when the call began and the refusal has to come from the placement.
    if (appearsLate)
        faults::SetBeforeRename([&](const QString&, const QString&) { place(); });
    else
        place();
    const QStringList before = entries(dir.path());
    // In the late rows nothing stands at `to` yet, so this value means nothing there and the
    // comparison of modes further down is skipped.
    const QFile::Permissions mode = QFileInfo(to).permissions();

    const RenameResult r = CopyNoReplace(source, to);
    QCOMPARE(r.status, RenameStatus::TargetExists);
    QCOMPARE(r.error, qt_error_string(EEXIST));
    QStringList after = before;
    // The snapshot was taken before the hook ran, so the late arrival is added by hand: a.jpg and
    // other.jpg become a.jpg, b.jpg, other.jpg. Anything beyond that would be a leftover temporary
    // file.
    if (appearsLate) {
        after.append("b.jpg");
        after.sort();
    }
    QCOMPARE(entries(dir.path()), after);
    QCOMPARE(readAll(source), pattern(200 * 1024, 5));
    QCOMPARE(readAll(other), QByteArray("the other file"));
    if (target == "folder") {
        QCOMPARE(readAll(to + "/inside"), QByteArray("kept"));
    } else if (target == "file" || target == "read-only") {
        QCOMPARE(readAll(to), QByteArray("old and longer"));
        QCOMPARE(QFileInfo(to).lastModified(), old);
        if (!appearsLate)
            QCOMPARE(QFileInfo(to).permissions(), mode);
    } else if (target == "dangling") {
        // entries() does not ask for QDir::System and so leaves out a link that leads nowhere; the
        // link has to be checked by itself.
        QVERIFY(QFileInfo(to).isSymLink());
    }
}

void TestFileOps::failedCopyLeavesNoFile_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("error");
    QTest::newRow("write error part-way") << "write" << qt_error_string(ENOSPC);
    QTest::newRow("write error before the first byte") << "write0" << qt_error_string(ENOSPC);
    QTest::newRow("source vanished") << "vanished" << qt_error_string(ENOENT);
    QTest::newRow("source is now a folder") << "folder" << qt_error_string(EISDIR);
    QTest::newRow("source is now a pipe") << "pipe"
                                          << "Not a regular file";
}

// A failed copy leaves nothing in the output folder and never blocks: a pipe with no writer
// would hold a plain open for ever.
void TestFileOps::failedCopyLeavesNoFile()
{
    QFETCH(QString, fault);
    QFETCH(QString, error);
    QTemporaryDir in, out;
    const QString source = in.filePath("a.jpg"), target = out.filePath("b.jpg");
    QVERIFY(testsupport::WriteFile(source, pattern(400 * 1024, 1)));

    // Of 400 KiB, the first limit lets 150 KiB through, so a partly written copy has to be cleared
    // away. The limit of 0 fails at the first write. The remaining faults begin by removing the
    // source.
    if (fault == "write")
        faults::SetWriteLimit(150 * 1024);
    else if (fault == "write0")
        faults::SetWriteLimit(0);
    else
        QVERIFY(QFile::remove(source));
    // The source's name is free by now and is taken by something that is not a regular file; for
    // "vanished" it stays free. The pipe's mode of 0600 lets its owner open it, so permissions are
    // not what makes the copy fail.
    if (fault == "folder")
        QVERIFY(QDir().mkdir(source));
    else if (fault == "pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(source).constData(), 0600), 0);

    const RenameResult r = CopyNoReplace(source, target);
    QCOMPARE(r.status, RenameStatus::Failed);
    QCOMPARE(r.error, error);
    QVERIFY(entries(out.path()).isEmpty());
}

void TestFileOps::folderAndFileTests()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("a.jpg"), folder = dir.filePath("sub");
    QVERIFY(testsupport::WriteFile(file, "x"));
    QVERIFY(QDir().mkdir(folder));
    const QString missing = dir.filePath("missing");

    QVERIFY(DirectoryExists(folder));
    // Folder paths may end in a slash, and an empty path is no folder rather than the current one.
    QVERIFY(DirectoryExists(folder + "/"));
    QVERIFY(!DirectoryExists(file));
    QVERIFY(!DirectoryExists(missing));
    QVERIFY(!DirectoryExists(QString()));

    QVERIFY(FileExists(file));
    QVERIFY(!FileExists(folder));
    QVERIFY(!FileExists(missing));

    // An empty text means the folder can be used; otherwise the text tells a missing path from one
    // that is not a folder.
    QVERIFY(DirectoryError(folder + "/").isEmpty());
    QCOMPARE(DirectoryError(missing + "/"), qt_error_string(ENOENT));
    QCOMPARE(DirectoryError(file), qt_error_string(ENOTDIR));

    // The entries reached are compared, not the spelling of the paths: a trailing slash or a
    // detour through ".." makes no difference. A missing path is not even the same as itself,
    // since there is no entry to compare.
    QVERIFY(SameEntry(folder, folder + "/"));
    QVERIFY(SameEntry(dir.path() + "/sub/../sub", folder));
    QVERIFY(!SameEntry(folder, dir.path()));
    QVERIFY(!SameEntry(missing, missing));
}

// No test here needs a window, so it runs without a GUI application or a display.
QTEST_GUILESS_MAIN(TestFileOps)
#include "test_fileops.moc"
