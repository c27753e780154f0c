/*
 * Checks how the details of one file or folder are read into a record, whether a whole name may
 * decide a file's type, and how a date-time value is turned into text. Each test that needs files
 * makes them in a temporary folder that init renews, gives them the times or mode it wants, and
 * compares the record with the values it set. Expected times are built by Value as days since 30
 * December 1899, the unit the records use.
 */
#include "TestSupport.h"
#include "catalogue/FileInfo.h"
#include "catalogue/TypeGlobs.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>
#include <sys/stat.h>

using testsupport::SetFileTimes;
using testsupport::WriteFile;

class TestFileInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void plainFile();
    void typeNameFollowsWholeName();
    void wholeNameMayDecideType_data();
    void wholeNameMayDecideType();
    void sizeBeyondFourGiB();
    void timesOutsideDosRange_data();
    void timesOutsideDosRange();
    void attributes_data();
    void attributes();
    void missingPathLeavesRecord();
    void dateTimeText();

private:
    // Renewed by init before each test function and each data row. Assigning the new object
    // destroys the old one, which deletes its folder with the files in it.
    std::unique_ptr<QTemporaryDir> dir_;
    QString path(const QString& name) const { return dir_->filePath(name); }
};

namespace {

// The date-time value of a local date and time.
TDateTime Value(QDate date, QTime time)
{
    // Whole days form the integer part and the time of day the fraction: 1 January 1900 at noon is
    // two days after the start plus half a day, so 2.5.
    return double(QDate(1899, 12, 30).daysTo(date)) + time.msecsSinceStartOfDay() / 86400000.0;
}

} // namespace

void TestFileInfo::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestFileInfo::plainFile()
{
    QVERIFY(WriteFile(path("IMG_0001.jpg"), "12345"));
    // Odd seconds fall to the even second below, as in the DOS format.
    QVERIFY(SetFileTimes(path("IMG_0001.jpg"), QDateTime(QDate(2021, 7, 9), QTime(8, 15, 31)),
                         QDateTime(QDate(2020, 1, 2), QTime(10, 20, 33))));
    FileInfo info;
    FileInfoRecord rec;
    QVERIFY(info.GetInfo(path("IMG_0001.jpg"), rec));
    QCOMPARE(rec.DisplayName, QStringLiteral("IMG_0001.jpg"));
    QCOMPARE(rec.TypeName, QStringLiteral("JPEG image"));
    QCOMPARE(rec.Size, 5);
    QCOMPARE(rec.AttrText, QString());
    QCOMPARE(rec.Attributes, 0u);
    QCOMPARE(rec.IconIndex, -1);
    QCOMPARE(rec.LastWriteTime, Value(QDate(2021, 7, 9), QTime(8, 15, 30)));
    QCOMPARE(rec.LastAccessTime, Value(QDate(2020, 1, 2), QTime(10, 20, 32)));
    // SetFileTimes is given the write time and the access time, in that order, and no creation
    // time. That field is therefore held against a lower bound and not an exact value.
    QVERIFY(rec.CreationTime > Value(QDate(2020, 1, 1), QTime(0, 0)));
}

void TestFileInfo::typeNameFollowsWholeName()
{
    // One object serves a whole listing; what it keeps between files must not blur types.
    FileInfo info;
    // The expected type name comes from the full name by pattern alone, as the files hold nothing
    // but "x". The order of the names matters: notes.txt stands before CMakeLists.txt and x.am
    // before Makefile.am, so a type name remembered for a suffix would turn up on the later file,
    // where the database gives it another type.
    const QMimeDatabase db;
    for (const char* name :
         {"a.tar.gz", "b.gz", "c.JPG", "d.jpeg", "e.jpg.png", "README", "f", "notes.txt",
          "CMakeLists.txt", "x.am", "Makefile.am", "a.md", "README.md", "IMG_1.jpg"}) {
        const QString n = QLatin1String(name);
        QVERIFY(WriteFile(path(n), "x"));
        FileInfoRecord rec;
        QVERIFY(info.GetInfo(path(n), rec));
        QCOMPARE(rec.TypeName, db.mimeTypeForFile(n, QMimeDatabase::MatchExtension).comment());
    }
}

void TestFileInfo::wholeNameMayDecideType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("whole");
    QTest::newRow("picture") << "IMG_0001.jpg" << false;
    QTest::newRow("picture, upper case") << "IMG_0001.JPG" << false;
    QTest::newRow("only a suffix glob") << "x.am" << false;
    QTest::newRow("whole name") << "CMakeLists.txt" << true;
    QTest::newRow("whole name, other case") << "cmakelists.TXT" << true;
    QTest::newRow("prefix pattern") << "Makefile.am" << true;
    // The last suffix is just "gz", but a pattern for the longer tail ".tar.gz" gives another
    // type, so looking at the last suffix alone would be wrong here.
    QTest::newRow("longer tail") << "a.tar.gz" << true;
    QTest::newRow("prefix pattern, no dot") << "README" << true;
    QTest::newRow("character class") << "page.1" << true;
    // The patterns on every Debian system whose match a name's ends or a part of it foretell.
    QTest::newRow("first character, a set") << "123.vdr" << true;
    // One digit fewer than the row above, with the same suffix: the first character alone is not
    // enough to answer true, the rest of the pattern has to fit too.
    QTest::newRow("first character, too few") << "12.vdr" << false;
    QTest::newRow("first character, other case") << "SConscript.py" << true;
    QTest::newRow("last character, a set") << "walk.ANIMJ" << true;
    QTest::newRow("last character, not in the set") << "walk.anim0" << false;
    QTest::newRow("a part inside") << "libfoo.SO.6.1" << true;
    QTest::newRow("a part inside, missing") << "libfoo.so" << false;
    // Unicode's case folding matches the long s with "s": such names go to the full match.
    QTest::newRow("not ASCII") << QStringLiteral("\u017Fconscript.py") << true;
    // A letter outside ASCII does not make the answer true by itself; without a fitting pattern
    // the suffix still decides.
    QTest::newRow("not ASCII, no pattern") << QStringLiteral("\u00E9t\u00E9.jpg") << false;
}

void TestFileInfo::wholeNameMayDecideType()
{
    // Names for which the suffix alone is trusted are what keeps a listing quick.
    QFETCH(QString, name);
    QFETCH(bool, whole);
    QCOMPARE(WholeNameMayDecideType(name), whole);
}

void TestFileInfo::sizeBeyondFourGiB()
{
    // Five GiB and seven bytes. Cut to 32 bits this would be 1 GiB and seven bytes, 1073741831, so
    // a size that loses its upper half on the way cannot pass.
    const qint64 size = 5LL * 1024 * 1024 * 1024 + 7;
    QFile f(path("big.jpg"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.resize(size)); // sparse: takes no room
    f.close();
    FileInfo info;
    FileInfoRecord rec;
    QVERIFY(info.GetInfo(path("big.jpg"), rec));
    QCOMPARE(rec.Size, size);
}

void TestFileInfo::timesOutsideDosRange_data()
{
    QTest::addColumn<QDateTime>("outside");
    // DOS dates run from 1980 to 2107 in steps of two seconds. The rows are the last step before
    // that range and the first moment after it.
    QTest::newRow("1979") << QDateTime(QDate(1979, 12, 31), QTime(23, 59, 58));
    QTest::newRow("2108") << QDateTime(QDate(2108, 1, 1), QTime(0, 0, 0));
}

void TestFileInfo::timesOutsideDosRange()
{
    QFETCH(QDateTime, outside);
    // The access time is the very first moment inside the range. It shows that the lower bound
    // belongs to the range, and that a write time outside it gives 0 in its own field without
    // spoiling the other one.
    const QDateTime inside(QDate(1980, 1, 1), QTime(0, 0, 0));
    QVERIFY(WriteFile(path("a.jpg"), "x"));
    QVERIFY(SetFileTimes(path("a.jpg"), outside, inside));
    FileInfo info;
    FileInfoRecord rec;
    QVERIFY(info.GetInfo(path("a.jpg"), rec));
    QCOMPARE(rec.LastWriteTime, 0.0);
    QCOMPARE(rec.LastAccessTime, Value(inside.date(), inside.time()));
}

void TestFileInfo::attributes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("attrText");
    QTest::addColumn<quint32>("bits");
    // The bits add up: 0x01 for read-only, 0x02 for a name with a leading dot and 0x10 for a
    // folder, so a folder ".x" with mode 0555 gives 0x13. The letters keep the order d, r, h.
    QTest::newRow("writable") << "a.jpg" << false << 0644 << "" << 0u;
    QTest::newRow("read-only") << "a.jpg" << false << 0444 << "r" << 0x01u;
    QTest::newRow("hidden read-only") << ".a.jpg" << false << 0400 << "rh" << 0x03u;
    QTest::newRow("folder") << "x.jpg" << true << 0755 << "d" << 0x10u;
    QTest::newRow("read-only hidden folder") << ".x" << true << 0555 << "drh" << 0x13u;
}

void TestFileInfo::attributes()
{
    QFETCH(QString, name);
    QFETCH(bool, folder);
    QFETCH(int, mode);
    QFETCH(QString, attrText);
    QFETCH(quint32, bits);
    if (folder)
        QVERIFY(QDir(dir_->path()).mkdir(name));
    else
        QVERIFY(WriteFile(path(name), "x"));
    // The mode is set last, because an ordinary user could not write the content into a file
    // already at 0444. Unlike a mode given on creation, one set by chmod is not reduced by the
    // umask.
    QCOMPARE(chmod(QFile::encodeName(path(name)).constData(), mode_t(mode)), 0);
    FileInfo info;
    FileInfoRecord rec;
    QVERIFY(info.GetInfo(path(name), rec));
    QCOMPARE(rec.AttrText, attrText);
    QCOMPARE(rec.Attributes, bits);
    QCOMPARE(rec.DisplayName, name);
}

void TestFileInfo::missingPathLeavesRecord()
{
    QVERIFY(WriteFile(path("a.jpg"), "abc"));
    FileInfo info;
    FileInfoRecord rec;
    QVERIFY(info.GetInfo(path("a.jpg"), rec));
    // The record is filled from a real file first, so that a failed call which had changed some
    // fields before giving up would show against this copy. The paths below fail in four ways: no
    // such file, no such folder, an empty path, and a path that goes through a file as if it were
    // a folder.
    const FileInfoRecord before = rec;
    for (const QString& missing :
         {path("gone.jpg"), path("nofolder/a.jpg"), QString(), path("a.jpg/x")}) {
        QVERIFY(!info.GetInfo(missing, rec));
        QCOMPARE(rec.DisplayName, before.DisplayName);
        QCOMPARE(rec.TypeName, before.TypeName);
        QCOMPARE(rec.AttrText, before.AttrText);
        QCOMPARE(rec.Attributes, before.Attributes);
        QCOMPARE(rec.Size, before.Size);
        QCOMPARE(rec.CreationTime, before.CreationTime);
        QCOMPARE(rec.LastAccessTime, before.LastAccessTime);
        QCOMPARE(rec.LastWriteTime, before.LastWriteTime);
        QCOMPARE(rec.IconIndex, before.IconIndex);
    }
}

void TestFileInfo::dateTimeText()
{
    const QLocale locale = QLocale::system();
    const QDate day(2021, 3, 4);
    const QString date = locale.toString(day, QLocale::ShortFormat);
    // At midnight the fraction is 0 and the text is the date alone. The value 0 follows the same
    // rule and gives the day the count starts from.
    QCOMPARE(DateTimeText(Value(day, QTime(0, 0))), date);
    QCOMPARE(DateTimeText(0), locale.toString(QDate(1899, 12, 30), QLocale::ShortFormat));

    // The long time, without the zone of today (wrong across a daylight-saving change).
    const QString zone = QDateTime::currentDateTime().timeZoneAbbreviation();
    // Two seconds after midnight is a small fraction, yet not zero, so the time must appear.
    for (const QTime time : {QTime(13, 45, 10), QTime(0, 0, 2)}) {
        const QString text = DateTimeText(Value(day, time));
        QVERIFY2(text.startsWith(date + QLatin1Char(' ')), qPrintable(text));
        // The locale may write the hour in 12-hour or 24-hour form, so the search is for minutes
        // and seconds: "45:10" is found in either.
        QVERIFY2(text.contains(time.toString(QStringLiteral("mm:ss"))), qPrintable(text));
        QVERIFY2(!text.contains(zone), qPrintable(text));
    }
}

QTEST_GUILESS_MAIN(TestFileInfo)
#include "test_fileinfo.moc"
