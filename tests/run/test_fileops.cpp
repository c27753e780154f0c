#include "TestSupport.h"
#include "platform/FileOps.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

class TestFileOps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { faults::Reset(); }

    void initTestCase_data();
    void init();
    void renameMovesTheFile();
    void renameNeverReplaces();
    void renameRefusesAFileThatAppearsJustBefore();
    void renameOfAMissingFileFails();
    void renameChangingOnlyLetterCase();

    void copyKeepsBytesTimeAndPermissions();
    void copyReplacesTheTarget();
    void failedCopyLeavesTargetAndNoTemporaryFile_data();
    void failedCopyLeavesTargetAndNoTemporaryFile();
    void copyOntoItselfKeepsTheFile();

    void folderAndFileTests();
};

// Every test runs twice: with the kernel's no-replace rename, and with the link and unlink
// that stand in where a file system does not offer it.
void TestFileOps::initTestCase_data()
{
    QTest::addColumn<bool>("linkFallback");
    QTest::newRow("no-replace rename") << false;
    QTest::newRow("link and unlink") << true;
}

void TestFileOps::init()
{
    QFETCH_GLOBAL(bool, linkFallback);
    faults::SetNoReplaceUnsupported(linkFallback);
}

void TestFileOps::renameMovesTheFile()
{
    QTemporaryDir dir;
    const QString from = dir.filePath("a.jpg"), to = dir.filePath("b.jpg");
    QVERIFY(testsupport::WriteFile(from, "one"));
    const RenameResult r = RenameNoReplace(from, to);
    QCOMPARE(r.status, RenameStatus::Ok);
    QVERIFY(r.error.isEmpty());
    QCOMPARE(entries(dir.path()), QStringList{"b.jpg"});
    QCOMPARE(readAll(to), QByteArray("one"));
}

void TestFileOps::renameNeverReplaces()
{
    QTemporaryDir dir;
    const QString from = dir.filePath("a.jpg"), to = dir.filePath("b.jpg");
    QVERIFY(testsupport::WriteFile(from, "one"));
    QVERIFY(testsupport::WriteFile(to, "two"));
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
    const RenameResult r = RenameNoReplace(dir.filePath("gone.jpg"), dir.filePath("b.jpg"));
    QCOMPARE(r.status, RenameStatus::Failed);
    QCOMPARE(r.error, qt_error_string(ENOENT));
    QVERIFY(entries(dir.path()).isEmpty());
}

void TestFileOps::renameChangingOnlyLetterCase()
{
    QTemporaryDir dir;
    QVERIFY(testsupport::WriteFile(dir.filePath("a.jpg"), "one"));
    QCOMPARE(RenameNoReplace(dir.filePath("a.jpg"), dir.filePath("A.JPG")).status,
             RenameStatus::Ok);
    QCOMPARE(entries(dir.path()), QStringList{"A.JPG"});
}

void TestFileOps::copyKeepsBytesTimeAndPermissions()
{
    QTemporaryDir in, out;
    const QString source = in.filePath("a.jpg"), target = out.filePath("b.jpg");
    const QByteArray bytes = pattern(300 * 1024 + 17, 3);
    QVERIFY(testsupport::WriteFile(source, bytes));
    const QDateTime written(QDate(2009, 6, 28), QTime(14, 30, 2));
    QVERIFY(testsupport::SetFileTimes(source, written, written.addDays(3)));
    QVERIFY(QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));

    const CopyResult r = CopyReplacing(source, target);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(readAll(target), bytes);
    QCOMPARE(QFileInfo(target).lastModified(), written);
    QCOMPARE(QFileInfo(target).permissions(), QFileInfo(source).permissions());
    QCOMPARE(entries(out.path()), QStringList{"b.jpg"});
    QCOMPARE(readAll(source), bytes);
}

void TestFileOps::copyReplacesTheTarget()
{
    QTemporaryDir dir;
    const QString source = dir.filePath("a.jpg"), target = dir.filePath("b.jpg");
    QVERIFY(testsupport::WriteFile(source, "new"));
    QVERIFY(testsupport::WriteFile(target, "old and longer"));
    QVERIFY(CopyReplacing(source, target).ok);
    QCOMPARE(readAll(target), QByteArray("new"));
    QCOMPARE(entries(dir.path()), (QStringList{"a.jpg", "b.jpg"}));
}

void TestFileOps::failedCopyLeavesTargetAndNoTemporaryFile_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("targetBefore");
    QTest::newRow("write error part-way, target present") << "write" << true;
    QTest::newRow("write error part-way, no target") << "write" << false;
    QTest::newRow("write error before the first byte") << "write0" << true;
    QTest::newRow("source vanished") << "vanished" << true;
    QTest::newRow("rename into place fails") << "rename" << false;
}

void TestFileOps::failedCopyLeavesTargetAndNoTemporaryFile()
{
    QFETCH(QString, fault);
    QFETCH(bool, targetBefore);
    QTemporaryDir in, out;
    const QString source = in.filePath("a.jpg"), target = out.filePath("b.jpg");
    QVERIFY(testsupport::WriteFile(source, pattern(400 * 1024, 1)));
    const QByteArray old = pattern(200 * 1024, 9);
    if (targetBefore)
        QVERIFY(testsupport::WriteFile(target, old));

    if (fault == "write")
        faults::SetWriteLimit(150 * 1024);
    else if (fault == "write0")
        faults::SetWriteLimit(0);
    else if (fault == "vanished")
        QVERIFY(QFile::remove(source));
    else
        // A folder takes the target's name while the copy is on its way.
        faults::SetBeforeRename([&](const QString&, const QString& to) {
            QVERIFY(QDir().mkdir(to));
            QVERIFY(testsupport::WriteFile(to + "/inside", "kept"));
        });

    const CopyResult r = CopyReplacing(source, target);
    QVERIFY(!r.ok);
    QVERIFY(!r.error.isEmpty());
    if (fault.startsWith("write"))
        QCOMPARE(r.error, qt_error_string(ENOSPC));
    if (fault == "rename") {
        QCOMPARE(entries(out.path()), QStringList{"b.jpg"});
        QCOMPARE(readAll(target + "/inside"), QByteArray("kept"));
    } else if (targetBefore) {
        QCOMPARE(entries(out.path()), QStringList{"b.jpg"});
        QCOMPARE(readAll(target), old);
    } else {
        QVERIFY(entries(out.path()).isEmpty());
    }
}

void TestFileOps::copyOntoItselfKeepsTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.jpg");
    const QByteArray bytes = pattern(200 * 1024, 5);
    QVERIFY(testsupport::WriteFile(path, bytes));
    QVERIFY(CopyReplacing(path, path).ok);
    QCOMPARE(readAll(path), bytes);
    QCOMPARE(entries(dir.path()), QStringList{"a.jpg"});
}

void TestFileOps::folderAndFileTests()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("a.jpg"), folder = dir.filePath("sub");
    QVERIFY(testsupport::WriteFile(file, "x"));
    QVERIFY(QDir().mkdir(folder));
    const QString missing = dir.filePath("missing");

    QVERIFY(DirectoryExists(folder));
    QVERIFY(DirectoryExists(folder + "/"));
    QVERIFY(!DirectoryExists(file));
    QVERIFY(!DirectoryExists(missing));
    QVERIFY(!DirectoryExists(QString()));

    QVERIFY(FileExists(file));
    QVERIFY(!FileExists(folder));
    QVERIFY(!FileExists(missing));

    QVERIFY(DirectoryError(folder + "/").isEmpty());
    QCOMPARE(DirectoryError(missing + "/"), qt_error_string(ENOENT));
    QCOMPARE(DirectoryError(file), qt_error_string(ENOTDIR));

    QVERIFY(SameEntry(folder, folder + "/"));
    QVERIFY(SameEntry(dir.path() + "/sub/../sub", folder));
    QVERIFY(!SameEntry(folder, dir.path()));
    QVERIFY(!SameEntry(missing, missing));
}

QTEST_GUILESS_MAIN(TestFileOps)
#include "test_fileops.moc"
