/*
 * Checks the layer that reads folders: matching names to a mask, sorting them, carrying inodes
 * along, remembering a folder's names and closing files in batches. Mask and sort tests work on
 * strings alone, while the others make real files in a temporary folder. One order runs through
 * several tests: NameLess defines it, SortNames has to agree with it, and ReadFolder has to keep
 * each inode with its name in the sorted result. The last test counts open files under /proc and
 * so needs Linux.
 */
#include "platform/DirSearch.h"
#include "platform/FileOps.h"
#include "platform/FileStatus.h"
#include "platform/FolderLooks.h"
#include "platform/FolderSnapshot.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

class TestDirSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchesMask_data();
    void matchesMask();
    void sortNames_data();
    void sortNames();
    void sortNamesAgreesWithNameLess();
    void readFolderGivesEachFileItsInode();
    void snapshotTellsEveryNameItHeld_data();
    void snapshotTellsEveryNameItHeld();
    void filesReadThroughLooksAreAllClosed();
};

void TestDirSearch::matchesMask_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<bool>("matches");
    // Asks for a dot followed by a j, then anything, and a g at the very end.
    const QString jpegMask = QStringLiteral("*.j*g");
    QTest::newRow("jpg") << "a.jpg" << jpegMask << true;
    QTest::newRow("JPEG") << "A.JPEG" << jpegMask << true;
    QTest::newRow("star takes dots") << "a.b.jpg" << jpegMask << true;
    // The first star takes "a", the second "peg.pn", and the last g ends the name, so a png can
    // pass this mask.
    QTest::newRow("star runs past later dots") << "a.jpeg.png" << jpegMask << true;
    QTest::newRow("no j after a dot") << "a.png" << jpegMask << false;
    QTest::newRow("must end in g") << "a.jpgx" << jpegMask << false;
    QTest::newRow("no dot") << "ajpg" << jpegMask << false;
    // Both stars match nothing here, leaving just ".j" and "g".
    QTest::newRow("star may be empty") << ".jg" << jpegMask << true;
    QTest::newRow("question is one char") << "ab.txt"
                                          << "a?.txt" << true;
    QTest::newRow("question is not zero chars") << "a.txt"
                                                << "a?.txt" << false;
    QTest::newRow("question is not two chars") << "abc.txt"
                                               << "a?.txt" << false;
    // The two stars take one X each; the letters between them have to be found in order.
    QTest::newRow("backtracking") << "aXbXc"
                                  << "a*b*c" << true;
    QTest::newRow("star alone") << "anything.at.all"
                                << "*" << true;
    // An empty mask does not stand for every name; a lone star does.
    QTest::newRow("empty mask") << "a"
                                << "" << false;
    QTest::newRow("non-ascii case")
        << QString::fromUtf8("ÉTÉ.JPG") << QString::fromUtf8("été.*") << true;
    // Signs one bit apart as letters of two cases are, but no letters.
    QTest::newRow("bracket and brace") << "a[.jpg"
                                       << "a{.jpg" << false;
    // These two lie just before A and a, as the bracket and the brace lie just after Z and z: both
    // edges of the letter range are tried.
    QTest::newRow("at and backquote") << "@.jpg"
                                      << "`.jpg" << false;
    // The sign U+212A lies far outside ASCII, so a case rule made for ASCII letters alone would
    // miss it.
    QTest::newRow("kelvin sign folds to k") << QString::fromUtf8("\u212A.jpg") << "k.jpg" << true;
}

void TestDirSearch::matchesMask()
{
    QFETCH(QString, name);
    QFETCH(QString, mask);
    QFETCH(bool, matches);
    QCOMPARE(platform::MatchesMask(name, mask), matches);
}

void TestDirSearch::sortNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sorted");
    // The bracket and the underscore have codes between Z and a. They sort after the letters
    // because letters compare as capitals; compared as small letters, they would come first.
    QTest::newRow("marks after letters")
        << QStringList{"_DSC0001.JPG", "dsc_0003.jpg", "[a].jpg", "DSC_0002.JPG", "b.jpg"}
        << QStringList{"b.jpg", "DSC_0002.JPG", "dsc_0003.jpg", "[a].jpg", "_DSC0001.JPG"};
    // Names that differ only in case are equal at first; the exact codes then decide, and A comes
    // before a.
    QTest::newRow("ties by exact name") << QStringList{"b.jpg", "a.jpg", "B.jpg", "A.jpg"}
                                        << QStringList{"A.jpg", "a.jpg", "B.jpg", "b.jpg"};
    // Digits are not read as numbers: the 1 of a10 comes before the 2 of a2, and the dot of a.jpg
    // before both.
    QTest::newRow("digits by code")
        << QStringList{"a2.jpg", "a10.jpg", "a.jpg"} << QStringList{"a.jpg", "a10.jpg", "a2.jpg"};
    // The sharp s counts as one unit that lies after s. Spelt out as ss it would give "strassa",
    // which sorts before "strast", the other way round.
    QTest::newRow("one code unit at a time")
        << QStringList{QString::fromUtf8("stra\u00dfa.jpg"), "strast.jpg"}
        << QStringList{"strast.jpg", QString::fromUtf8("stra\u00dfa.jpg")};
    QTest::newRow("shared beginning, told apart late")
        << QStringList{"IMG_20240101_000010.jpg", "IMG_20240101_000002.jpg",
                       "img_20240101_000002.jpg", "IMG_20240101_000001.jpg"}
        << QStringList{"IMG_20240101_000001.jpg", "IMG_20240101_000002.jpg",
                       "img_20240101_000002.jpg", "IMG_20240101_000010.jpg"};
    // When one name is the beginning of another, the shorter comes first.
    QTest::newRow("one name is the shared beginning")
        << QStringList{"abcde", "abc", "abcd"} << QStringList{"abc", "abcd", "abcde"};
    // The two cases of the first letter count as the same, so the digits decide: 1 and a dot, then
    // 10, then 2.
    QTest::newRow("wide code units")
        << QStringList{QString::fromUtf8("\u0444\u043e\u0442\u043e2.jpg"),
                       QString::fromUtf8("\u0444\u043e\u0442\u043e10.jpg"),
                       QString::fromUtf8("\u0424\u043e\u0442\u043e1.jpg")}
        << QStringList{QString::fromUtf8("\u0424\u043e\u0442\u043e1.jpg"),
                       QString::fromUtf8("\u0444\u043e\u0442\u043e10.jpg"),
                       QString::fromUtf8("\u0444\u043e\u0442\u043e2.jpg")};
}

void TestDirSearch::sortNames()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, sorted);
    platform::SortNames(names);
    QCOMPARE(names, sorted);
    // Puts the same order to NameLess itself, strictly: each name must be less than the next.
    for (qsizetype i = 1; i < sorted.size(); ++i)
        QVERIFY(platform::NameLess(sorted[i - 1], sorted[i]));
}

// Many names alike in their beginnings, in cases and widths mixed, come out in NameLess order,
// each taking its item along.
void TestDirSearch::sortNamesAgreesWithNameLess()
{
    // Mixes both cases of a letter, signs and digits around the letters, and characters within and
    // beyond one byte.
    const QStringList parts{"a",
                            "A",
                            "b",
                            "_",
                            "0",
                            "1",
                            "9",
                            ".",
                            QString::fromUtf8("\u00e9"),
                            QString::fromUtf8("\u0416"),
                            QString::fromUtf8("\u0436")};
    // A fixed seed gives the same names on each run, so a failure can be repeated.
    QRandomGenerator random(7);
    QStringList names;
    for (int i = 0; i < 3000; ++i) {
        QString name = QStringLiteral("IMG_");
        // The upper bound is left out, so a name gets 0 to 11 parts. With 3000 names, about 250
        // are bare "IMG_", and equal names are thus well covered.
        const int length = random.bounded(0, 12);
        for (int j = 0; j < length; ++j)
            name += parts.at(random.bounded(int(parts.size())));
        names.append(name);
    }
    QStringList sorted = names;
    // Each name's index goes with it.
    QVector<quint64> along;
    for (qsizetype i = 0; i < names.size(); ++i)
        along.append(quint64(i));
    // Sorts the indexes with the names: afterwards along[i] tells where sorted[i] stood in the
    // unsorted list.
    platform::SortNames(sorted, &along);
    QStringList expected = names;
    std::sort(expected.begin(), expected.end(), platform::NameLess);
    QCOMPARE(sorted, expected);
    // Compares names and not indexes, as equal names may come out with their indexes in either
    // order.
    for (qsizetype i = 0; i < sorted.size(); ++i)
        QCOMPARE(names.at(qsizetype(along.at(i))), sorted.at(i));
}

// The inodes a read gathers stay with their names through the sort; a link's file, maybe in
// another folder, is left to a look of its own.
void TestDirSearch::readFolderGivesEachFileItsInode()
{
    QTemporaryDir root;
    const QString folder = root.path() + "/pics/";
    QVERIFY(QDir(root.path()).mkdir("pics") && QDir(root.path()).mkdir("elsewhere"));
    const QString target = root.path() + "/elsewhere/target.jpg";
    for (const char* name : {"b.jpg", "C.jpg", "a.jpg", "_.jpg", "10.jpg", "9.jpg"}) {
        QFile file(folder + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(QFile::link(target, folder + "link.jpg"));

    const platform::FolderEntries read = platform::ReadFolder(folder, true);
    // Six plain files and the link; the link counts as a file here.
    QCOMPARE(read.Files.size(), 7);
    QCOMPARE(read.FileInodes.size(), read.Files.size());
    for (qsizetype i = 0; i < read.Files.size(); ++i) {
        const QString& name = read.Files.at(i);
        if (name == "link.jpg") {
            // A 0 marks an inode that was not gathered.
            QCOMPARE(read.FileInodes.at(i), quint64(0));
            continue;
        }
        // Asks for the file's identity on its own, apart from the folder reading, and holds the
        // two against each other.
        const std::optional<platform::FileIdentity> file = platform::IdentityOf(folder + name);
        QVERIFY(file);
        QCOMPARE(read.FileInodes.at(i), file->Inode);
        QCOMPARE(read.Device, file->Device);
    }
    // Without the second argument no inodes are gathered, and the list stays empty.
    QVERIFY(platform::ReadFolder(folder).FileInodes.isEmpty());
}

// Runs without an application object. The functions below belong to the class declared above, so
// it does not matter that they follow this line.
QTEST_APPLESS_MAIN(TestDirSearch)
#include "test_dir_search.moc"

void TestDirSearch::snapshotTellsEveryNameItHeld_data()
{
    QTest::addColumn<int>("files");
    // The folder also gets sub and link, so even with 0 files it is not empty.
    for (const int files : {0, 1, 9, 5000})
        QTest::newRow(qPrintable(QString::number(files))) << files;
}

// Whatever the folder's size, each name it held is told as held, a regular file as one, a
// folder and a link as none, and names it never held as not there.
void TestDirSearch::snapshotTellsEveryNameItHeld()
{
    QFETCH(int, files);
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    for (int i = 0; i < files; ++i) {
        QFile file(folder + QString("IMG_%1.jpg").arg(i));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir().mkdir(folder + "sub"));
    QVERIFY(QFile::link(folder + "sub", folder + "link"));
    // Built after the files, since the constructor reads the folder and the answers come from that
    // reading.
    const platform::FolderSnapshot snapshot(folder);
    QVERIFY(snapshot.read());
    for (int i = 0; i < files; ++i) {
        const QByteArray name = QString("IMG_%1.jpg").arg(i).toUtf8();
        QVERIFY2(snapshot.mayHold(name) && snapshot.heldRegularFile(name), name.constData());
    }
    // Both names are known to the snapshot, but neither is a regular file; the link leads to a
    // folder.
    for (const char* name : {"sub", "link"})
        QVERIFY(snapshot.mayHold(name) && !snapshot.heldRegularFile(name));
    for (int i = 0; i < 1000; ++i) {
        // IMG_7.jpeg is one letter away from the held IMG_7.jpg, so near misses have to be told
        // apart.
        const QByteArray name = QString("IMG_%1.jpeg").arg(i).toUtf8();
        QVERIFY2(!snapshot.mayHold(name) && !snapshot.heldRegularFile(name), name.constData());
    }
}

// Files read through one folder's looks are closed with others, a batch at a time: none stays
// open once the looks are gone, and a file opened meanwhile by anyone else, whose descriptor
// lies among theirs, stays open.
void TestDirSearch::filesReadThroughLooksAreAllClosed()
{
    QTemporaryDir dir;
    const auto openFiles = [] { return QDir("/proc/self/fd").entryList(QDir::System).size(); };
    for (int i = 0; i < 200; ++i) {
        QFile file(dir.filePath(QString("p%1.jpg").arg(i)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The end is compared with this count, not with zero, as the process already has files of its
    // own open.
    const qsizetype before = openFiles();
    int other = -1;
    {
        // The inner block ends the life of looks before the second count, so whatever it still
        // holds must be closed by then.
        platform::FolderLooks looks;
        for (int i = 0; i < 200; ++i) {
            const platform::ReadOnlyFile file(dir.filePath(QString("p%1.jpg").arg(i)), looks);
            QVERIFY(file.isOpen());
            // Opened on the eleventh turn, with files before and after it, so its descriptor can
            // fall in the midst of a batch.
            if (i == 10)
                other = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        }
    }
    // fcntl gives -1 for a descriptor that is not open, so this fails if a batch closed it, and
    // also if the open above failed.
    QVERIFY(::fcntl(other, F_GETFD) != -1);
    ::close(other);
    QCOMPARE(openFiles(), before);
}
