/*
 * Runs the command line tool with --json against small picture trees and checks what it prints,
 * one JSON object a line. The data slots list the files, the arguments and the expected text; the
 * test slots build a fresh tree for each row, run the tool and flatten every object into a "from >
 * to | status" style line to compare. The last object is expected to hold the counts, so it is
 * checked apart from the rows. Exit codes and, for renames, the error log are checked too.
 */
#include "CliFixture.h"
#include "ExifJpeg.h"
#include "catalogue/EscapedForDisplay.h"
#include "platform/PathCodec.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <cstdio>
#include <unistd.h>

namespace {

using Files = QMap<QString, QByteArray>;

// A name whose bytes are not UTF-8.
const QByteArray OddName = "z\xff.jpg";

// Writes the pictures: "EXIF" gives a JPEG taken on 2009-06-28, anything else is the file's
// bytes. Files are last written on 2024-05-06, those named old* in 1975, which is no date.
bool WritePictures(const Cli& cli, const Files& files)
{
    testsupport::ExifSpec spec;
    // The explicit length of 20 keeps the terminating NUL after the 19 characters, as an EXIF date
    // field counts it.
    spec.dateTimeOriginal = QByteArray("2009:06:28 14:03:11", 20);
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = cli.root.path() + '/' + it.key();
        const QByteArray bytes = it.value() == "EXIF" ? testsupport::ExifJpeg(spec) : it.value();
        // The slash is part of the match, so "pics/old.jpg" gets 1975 while a name without a
        // folder would not.
        const QDateTime when = it.key().contains("/old") ? QDateTime({1975, 1, 1}, {12, 0})
                                                         : QDateTime({2024, 5, 6}, {12, 0});
        // The times are set after the write, which would otherwise stamp the file with the
        // present.
        if (!WriteFile(path, bytes) || !testsupport::SetFileTimes(path, when, when))
            return false;
    }
    return true;
}

// The tree with a file whose name is not UTF-8 in pics/, which it removes itself: Qt cannot
// name it to remove it.
struct OddCli : Cli
{
    // Joined as bytes, since 0xff would not survive a trip through QString. No separator is added,
    // so pics has to end with one.
    const QByteArray odd = QFile::encodeName(pics) + OddName;

    bool writeOddName() const
    {
        std::FILE* f = std::fopen(odd.constData(), "wb");
        return f && std::fclose(f) == 0;
    }
    // Runs before the Cli base is destroyed. A run may have renamed the file already; unlink then
    // just fails and the result is ignored.
    ~OddCli() { ::unlink(odd.constData()); }
};

// Each stdout line parsed; an empty object for a line that is no JSON object.
QList<QJsonObject> Objects(const QStringList& lines)
{
    // A bad line keeps its place as an empty object, so stray output upsets the count or a row
    // instead of vanishing.
    QList<QJsonObject> objects;
    for (const QString& line : lines)
        objects.append(QJsonDocument::fromJson(line.toUtf8()).object());
    return objects;
}

// A path field as the test writes it: below the tree's root, its exact bytes from the _raw
// field when there is one, which must agree with the text.
QString PathField(const Cli& cli, const QJsonObject& o, const QString& key)
{
    // Only an explicit JSON null reads "null". A missing key is undefined, not null, and comes out
    // as empty text, so the rows tell the two apart.
    if (o.value(key).isNull())
        return "null";
    QString path = o.value(key).toString();
    if (o.contains(key + "_raw")) {
        // The text form holds U+FFFD where a byte could not be decoded, and fromUtf8 puts the same
        // character there, so the two agree. The escaped form then shows the real byte: z, 0xff,
        // .jpg becomes "z\xFF.jpg".
        const QByteArray raw = QByteArray::fromBase64(o.value(key + "_raw").toString().toLatin1());
        if (QString::fromUtf8(raw) != path)
            return "<raw bytes differ from the text>";
        path = EscapedForDisplay(platform::DecodePath(raw));
    }
    return path.replace(cli.root.path() + '/', QString());
}

// Cuts the root wherever it occurs, as a reason can name two paths: "Rename refused:pics/a.jpg To
// out/P1.jpg".
QString Text(const Cli& cli, const QJsonValue& v)
{
    return v.isNull() ? "null" : v.toString().replace(cli.root.path() + '/', QString());
}

// The counts object as "key=value" words in the keys' order.
QString Counts(const QJsonObject& o)
{
    const QJsonObject counts = o.value("counts").toObject();
    QStringList words;
    // QJsonObject iterates with its keys sorted, so the expected text must be alphabetical
    // whatever order the tool writes. Going through QVariant prints booleans and numbers alike:
    // "dry_run=false", "total=2".
    for (auto it = counts.begin(); it != counts.end(); ++it)
        words.append(it.key() + '=' + it.value().toVariant().toString());
    return words.join(' ');
}

} // namespace

class TestCliJson : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void renameRows_data();
    void renameRows();
    void undoRows_data();
    void undoRows();
};

// In each row total is the sum of copied, failed, planned, refused and renamed, with left_out
// outside it. The exit code is 1 as soon as anything is refused or failed.
void TestCliJson::renameRows_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("rows"); // from > to | date_source | status | reason
    QTest::addColumn<QString>("counts");
    QTest::addColumn<int>("exit");

    // These two keys sort between failed and planned, which is where the rows splice them in.
    const QString none = "left_out=0 not_reached=0";
    // The first rename stands although the second is refused. The status is "refused" even though
    // the log text says "Rename failed".
    QTest::newRow("renamed, and refused as the new name is taken")
        << Files{{"pics/a.jpg", "A"}, {"pics/b.jpg", "B"}, {"pics/X2.jpg", "taken"}}
        << QStringList{"rename", "--json", "-p", "X", "pics/a.jpg", "pics/b.jpg"}
        << QStringList{"pics/a.jpg > pics/X1.jpg | null | renamed | null",
                       "pics/b.jpg > pics/X2.jpg | null | refused | Rename failed:pics/X2.jpg "
                       "existed "}
        << "copied=0 dry_run=false failed=0 " + none + " planned=0 refused=1 renamed=1 total=2"
        << 1;
    // The undated file is listed first and uses up no number: a.jpg gets 20090628 plus 1, b.jpg
    // gets 20240506 plus 2.
    QTest::newRow("dry run, dated by capture and by file, one with no date")
        << Files{{"pics/a.jpg", "EXIF"}, {"pics/b.jpg", "B"}, {"pics/old.jpg", "O"}}
        << QStringList{"rename", "--json", "-n", "-d", "pics/a.jpg", "pics/b.jpg", "pics/old.jpg"}
        << QStringList{"pics/old.jpg > null | null | failed | Cannot read date:pics/old.jpg",
                       "pics/a.jpg > pics/200906281.jpg | capture | planned | null",
                       "pics/b.jpg > pics/202405062.jpg | file | planned | null"}
        << "copied=0 dry_run=true failed=1 " + none + " planned=2 refused=0 renamed=0 total=3" << 1;
    // The refused a.jpg still uses up number 1, so b.jpg becomes P2. Its second mention yields no
    // object, only left_out=1.
    QTest::newRow("copy run, refused on a copy already there, a file given twice")
        << Files{{"pics/a.jpg", "A"}, {"pics/b.jpg", "B"}, {"out/P1.jpg", "taken"}}
        << QStringList{"rename", "--json",     "-p",         "P",         "-o",
                       "out",    "pics/a.jpg", "pics/b.jpg", "pics/b.jpg"}
        << QStringList{"pics/a.jpg > out/P1.jpg | null | refused | Rename refused:pics/a.jpg To "
                       "out/P1.jpg",
                       "pics/b.jpg > out/P2.jpg | null | copied | null"}
        << "copied=1 dry_run=false failed=0 left_out=1 not_reached=0 planned=0 refused=1 renamed=0 "
           "total=2"
        << 1;
    // The odd file is not in the files column because renameRows writes it for every row; it shows
    // up here since the whole folder is given.
    QTest::newRow("a name that is not UTF-8")
        << Files{{"pics/a.jpg", "A"}} << QStringList{"rename", "--json", "-p", "N", "pics"}
        << QStringList{"pics/a.jpg > pics/N1.jpg | null | renamed | null",
                       "pics/z\\xFF.jpg > pics/N2.jpg | null | renamed | null"}
        << "copied=0 dry_run=false failed=0 " + none + " planned=0 refused=0 renamed=2 total=2"
        << 0;
    // Only the JPG is named in the arguments; --companions brings in the other two, and all three
    // share number 1.
    const Files pair{{"pics/a.JPG", "A"}, {"pics/a.CR2", "R"}, {"pics/a.CR2.xmp", "S"}};
    QTest::newRow("a pair and its sidecar, each member its own object")
        << pair << QStringList{"rename", "--json", "--companions", "-p", "P", "pics/a.JPG"}
        << QStringList{"pics/a.JPG > pics/P1.JPG | null | renamed | null",
                       "pics/a.CR2 > pics/P1.CR2 | null | renamed | null",
                       "pics/a.CR2.xmp > pics/P1.CR2.xmp | null | renamed | null"}
        << "copied=0 dry_run=false failed=0 " + none + " planned=0 refused=0 renamed=3 total=3"
        << 0;
    // The group's first log line is every member's reason.
    const QString groupLine = "Rename refused:pics/a.JPG To pics/P1.JPG";
    Files taken = pair;
    taken.insert("pics/P1.CR2.xmp", "taken");
    // Only the sidecar's new name is taken, yet all three are refused, and the shared reason names
    // the JPG.
    QTest::newRow("a group refused whole when one member's name is taken")
        << taken << QStringList{"rename", "--json", "--companions", "-p", "P", "pics/a.JPG"}
        << QStringList{"pics/a.JPG > pics/P1.JPG | null | refused | " + groupLine,
                       "pics/a.CR2 > pics/P1.CR2 | null | refused | " + groupLine,
                       "pics/a.CR2.xmp > pics/P1.CR2.xmp | null | refused | " + groupLine}
        << "copied=0 dry_run=false failed=0 " + none + " planned=0 refused=3 renamed=0 total=3"
        << 1;
}

void TestCliJson::renameRows()
{
    // The alias is needed here: the comma in QMap<QString, QByteArray> would split the macro's
    // arguments.
    QFETCH(Files, files);
    QFETCH(QStringList, args);
    QFETCH(QStringList, rows);
    QFETCH(QString, counts);
    QFETCH(int, exit);
    OddCli cli;
    QVERIFY(WritePictures(cli, files));
    QVERIFY(cli.writeOddName());

    const Result r = cli.run(args);
    QCOMPARE(r.Exit, exit);
    const QList<QJsonObject> objects = Objects(r.Out);
    // Must precede the reads below: a mismatch returns from the test, so last() is never called on
    // an empty list.
    QCOMPARE(objects.size(), rows.size() + 1);
    QStringList got;
    for (const QJsonObject& o : objects.mid(0, rows.size()))
        got.append(PathField(cli, o, "from") + " > " + PathField(cli, o, "to") + " | " +
                   Text(cli, o.value("date_source")) + " | " + Text(cli, o.value("status")) +
                   " | " + Text(cli, o.value("reason")));
    QCOMPARE(got, rows);
    QCOMPARE(Counts(objects.last()), counts);
    // The error log still goes to stderr as it always did.
    for (const QJsonObject& o : objects) {
        // Skips null reasons and the counts object. The reason is searched for as printed, with
        // the root still in its paths.
        if (o.value("reason").isString())
            QVERIFY(r.Err.contains(o.value("reason").toString()));
    }
}

// Rows run backwards from the renaming, N2 before N1. A skipped file makes the exit code 1, and a
// dry run still counts its planned files under undone.
void TestCliJson::undoRows_data()
{
    QTest::addColumn<QStringList>("rename");
    QTest::addColumn<QString>("edited"); // a file changed after the run
    QTest::addColumn<QStringList>("undo");
    QTest::addColumn<QStringList>("rows"); // path > original | status | reason
    QTest::addColumn<QString>("counts");
    QTest::addColumn<int>("exit");

    QTest::newRow("renames undone, a name not UTF-8 among them")
        << QStringList{"rename", "-p", "N", "pics"} << QString() << QStringList{"undo", "--json"}
        << QStringList{"pics/N2.jpg > pics/z\\xFF.jpg | undone | null",
                       "pics/N1.jpg > pics/a.jpg | undone | null"}
        << "dry_run=false mode=rename skipped=0 total=2 undone=2" << 0;
    QTest::newRow("dry run") << QStringList{"rename", "-p", "N", "pics/a.jpg"} << QString()
                             << QStringList{"undo", "-n", "--json"}
                             << QStringList{"pics/N1.jpg > pics/a.jpg | planned | null"}
                             << "dry_run=true mode=rename skipped=0 total=1 undone=1" << 0;
    // C2 is the copy of the empty odd file, so writing "edited" into it makes the contents differ;
    // C1 is undone regardless.
    QTest::newRow("copies, one edited")
        << QStringList{"rename", "-p", "C", "-o", "out", "pics"} << "out/C2.jpg"
        << QStringList{"undo", "--json"}
        << QStringList{"out/C2.jpg > pics/z\\xFF.jpg | skipped | it differs from its original",
                       "out/C1.jpg > pics/a.jpg | undone | null"}
        << "dry_run=false mode=copy skipped=1 total=2 undone=1" << 1;
}

void TestCliJson::undoRows()
{
    QFETCH(QStringList, rename);
    QFETCH(QString, edited);
    QFETCH(QStringList, undo);
    QFETCH(QStringList, rows);
    QFETCH(QString, counts);
    QFETCH(int, exit);
    OddCli cli;
    QVERIFY(WritePictures(cli, {{"pics/a.jpg", "A"}}));
    QVERIFY(cli.writeOddName());
    // The undo needs a recorded run to work on, so a failed rename ends the test here.
    QCOMPARE(cli.run(rename).Exit, 0);
    if (!edited.isEmpty())
        QVERIFY(WriteFile(cli.root.path() + '/' + edited, "edited"));

    // Read before the undo, while the list still shows the state the rename left. The id is the
    // first tab-separated field of the first line; value(0) gives an empty string if nothing was
    // printed.
    const QString runId = cli.run({"undo", "--list"}).Out.value(0).section('\t', 0, 0);
    const Result r = cli.run(undo);
    QCOMPARE(r.Exit, exit);
    const QList<QJsonObject> objects = Objects(r.Out);
    QCOMPARE(objects.size(), rows.size() + 1);
    QStringList got;
    for (const QJsonObject& o : objects.mid(0, rows.size()))
        got.append(PathField(cli, o, "path") + " > " + PathField(cli, o, "original") + " | " +
                   Text(cli, o.value("status")) + " | " + Text(cli, o.value("reason")));
    QCOMPARE(got, rows);
    const QJsonObject last = objects.last();
    // The run id differs between runs, so it is cut out here and compared on its own below. The
    // leading space in the pattern keeps "dry_run=" from matching: "dry_run=false mode=copy run=ID
    // skipped=1" becomes "dry_run=false mode=copy skipped=1".
    QCOMPARE(Counts(last).remove(QRegularExpression(" run=\\S+")), counts);
    // The run is the one --list named.
    QCOMPARE(last.value("counts").toObject().value("run").toString(), runId);
}

// Gives the test a QCoreApplication, so no display is needed. The moc include has to follow, as
// the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestCliJson)
#include "test_cli_json.moc"
