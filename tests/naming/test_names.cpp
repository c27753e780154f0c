/*
 * Checks how new picture names come about, from the text of one stem up to lists of output paths
 * built from files on disk. Slots with a partner ending in _data run once per row of the table
 * that partner fills, and fetch the columns by name. The stem and clock offset tests work on plain
 * values. The tests that need capture dates write small pictures into a temporary folder, queue
 * them as rows, and compare the resulting lines in row order. The last test saves schemes to a
 * settings file and loads them through a second QSettings object.
 */
#include "ExifJpeg.h"
#include "TestSupport.h"
#include "naming/OutputLines.h"
#include "naming/PictureDate.h"
#include "naming/SchemeStore.h"
#include "naming/ShootingOrder.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using testsupport::ExifJpeg;
using testsupport::ExifSpec;
using testsupport::QueuedFile;
using testsupport::WriteFile;

// Lets CountMode travel through Qt's metatype system, which addColumn and QFETCH use to store and
// look up a column by type.
Q_DECLARE_METATYPE(CountMode)

class TestNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void composition_data();
    void composition();
    void examplesShowEveryPart();
    void clockOffsetText_data();
    void clockOffsetText();
    void countingPerDayAndFolder_data();
    void countingPerDayAndFolder();
    void clockOffsetCrossesMidnightAndOrdersByDate();
    void clockOffsetMovesTheCameraTimeAsWritten();
    void cameraAndTimeFromFiles();
    void earlierLinesStandInOnlyWhenEqual_data();
    void earlierLinesStandInOnlyWhenEqual();
    void schemesRoundTripThroughTheSettingsFile();
};

namespace {

// Returns the bytes of a JPEG whose EXIF data holds the given capture time and, unless model is
// null, a camera model. Nothing is written to disk; callers pass the result to WriteFile.
QByteArray Jpeg(const char* taken, const char* model = nullptr)
{
    ExifSpec spec;
    // The extra byte keeps the closing NUL, which EXIF counts as part of a text: "2024:01:01
    // 09:00:00" has 19 characters and is stored as 20 bytes.
    spec.dateTimeOriginal = QByteArray(taken, qsizetype(qstrlen(taken) + 1));
    if (model)
        spec.model = QByteArray(model, qsizetype(qstrlen(model) + 1));
    return ExifJpeg(spec);
}

} // namespace

void TestNames::composition_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("parts"); // d date, t time, c camera, k old name
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<QString>("expected");

    // Rows that ask for no camera still pass this one, so they also prove that a known camera
    // stays out of the name unless the scheme wants it.
    const QString cam = "Canon EOS R5";
    QTest::newRow("nothing new") << ""
                                 << "" << cam << "IMG_1"
                                 << "P1";
    QTest::newRow("date") << "_"
                          << "d" << cam << "IMG_1"
                          << "P_20090628_1";
    // With no separator the parts run together: prefix P, time 101500 and number 1 give P1015001.
    QTest::newRow("time alone") << ""
                                << "t" << cam << "IMG_1"
                                << "P1015001";
    QTest::newRow("time with separator") << "-"
                                         << "t" << cam << "IMG_1"
                                         << "P-101500-1";
    QTest::newRow("date and time") << "_"
                                   << "dt" << cam << "IMG_1"
                                   << "P_20090628_101500_1";
    // What follows the number is always set off. With an empty separator an underscore steps in,
    // so the number 1 cannot run into a camera or old name that begins with a digit.
    QTest::newRow("camera without separator") << ""
                                              << "c" << cam << "IMG_1"
                                              << "P1_Canon EOS R5";
    QTest::newRow("camera with dash") << "-"
                                      << "c" << cam << "IMG_1"
                                      << "P-1-Canon EOS R5";
    QTest::newRow("old name") << ""
                              << "k" << cam << "IMG_1"
                              << "P1_IMG_1";
    QTest::newRow("every part") << "_"
                                << "dtck" << cam << "IMG_1"
                                << "P_20090628_101500_1_Canon EOS R5_IMG_1";
    // A part that is wanted but empty takes its separator with it: the result is P_1_IMG_1, not
    // P_1__IMG_1.
    QTest::newRow("no camera named") << "_"
                                     << "ck"
                                     << ""
                                     << "IMG_1"
                                     << "P_1_IMG_1";
    // A camera made up of blanks and tabs counts as none, because trimming leaves nothing of it.
    QTest::newRow("camera of blanks") << "_"
                                      << "c"
                                      << " \t "
                                      << "IMG_1"
                                      << "P_1";
    // Outer blanks go first, then each forbidden or control character becomes one underscore. The
    // final underscore comes from the DEL character \x7f, which is not trimmed as a blank would
    // be.
    QTest::newRow("forbidden characters")
        << "_"
        << "c" << QString(" A/B\\C:D*E?F\"G<H>I|J\x01K\x7f ") << "x"
        << "P_1_A_B_C_D_E_F_G_H_I_J_K_";
    QTest::newRow("camera trimmed, inner blanks kept") << ""
                                                       << "c"
                                                       << "  NIKON  D850 "
                                                       << "x"
                                                       << "P1_NIKON  D850";
}

// Builds the scheme from the row's letters and compares a single stem for the number 1. The
// scheme's other fields keep their defaults, under which the number is written without leading
// zeros.
void TestNames::composition()
{
    QFETCH(QString, separator);
    QFETCH(QString, parts);
    QFETCH(QString, camera);
    QFETCH(QString, oldName);
    QFETCH(QString, expected);
    NamingScheme scheme;
    scheme.Prefix = "P";
    // The first argument asks for the dash and the second for the underscore. A row with an empty
    // separator passes false twice and gets no separator text.
    scheme.Sep = SchemeSeparator(separator == "-", separator == "_");
    scheme.AddDate = parts.contains('d');
    scheme.AddTime = parts.contains('t');
    scheme.AddCamera = parts.contains('c');
    scheme.KeepName = parts.contains('k');
    QCOMPARE(NameStem(scheme, NameFacts{"20090628", "101500", camera, oldName}, 1), expected);
}

// ExampleStem needs no picture: it fills in fixed sample facts, so a scheme can be shown before
// anything is queued. The second comparison switches on the remaining parts to pin down their
// order: date, time, number, camera, old name.
void TestNames::examplesShowEveryPart()
{
    NamingScheme scheme;
    scheme.Prefix = "Trip";
    scheme.Sep = SchemeSeparator(false, true);
    scheme.AddDate = true;
    QCOMPARE(ExampleStem(scheme, 2), QString("Trip_20090628_2"));
    scheme.AddTime = scheme.AddCamera = scheme.KeepName = true;
    QCOMPARE(ExampleStem(scheme, 3), QString("Trip_20090628_101500_3_Camera_IMG_0001"));
}

// Offsets are written as hours and two-digit minutes and held as seconds, so 1:30 is 5400. Since a
// valid offset is a whole number of minutes, -1 can never be a real result and is free to mark
// refused text.
void TestNames::clockOffsetText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("seconds"); // -1: refused
    QTest::addColumn<QString>("written");
    QTest::newRow("empty is none") << "" << qint64(0) << "";
    QTest::newRow("plus") << "+1:30" << qint64(5400) << "+1:30";
    // The sign has to act on the minutes too: the hours are 0 here, and a sign applied to them
    // alone would lose the minus and give 300.
    QTest::newRow("minus") << " -0:05 " << qint64(-300) << "-0:05";
    QTest::newRow("no sign is plus") << "25:00" << qint64(90000) << "+25:00";
    QTest::newRow("years of hours") << "+87600:00" << qint64(315360000) << "+87600:00";
    // Near misses that must be refused whole instead of being read in part: one-digit minutes,
    // minutes above 59, no hours, seconds added, a doubled sign, seven digits of hours. The text
    // itself serves as the row's name.
    for (const char* bad :
         {"1", "+1:5", "+1:60", "+:30", "1h30", "+1:30:00", "++1:00", "+1234567:00", "-", "+1,30"})
        QTest::newRow(bad) << bad << qint64(-1) << "";
}

void TestNames::clockOffsetText()
{
    QFETCH(QString, text);
    QFETCH(qint64, seconds);
    QFETCH(QString, written);
    const std::optional<qint64> parsed = ParseClockOffset(text);
    QCOMPARE(parsed.has_value(), seconds != -1);
    // For refused text the test ends here, as there is no value to read or write back.
    if (!parsed)
        return;
    QCOMPARE(*parsed, seconds);
    QCOMPARE(ClockOffsetText(*parsed), written);
    // The written form must parse to the same offset again, so text put back into a field does not
    // change its meaning.
    QCOMPARE(ParseClockOffset(written), parsed);
}

// The three tables differ only in when the counter goes back to its start of 10; it climbs by 2
// each time. Counted by day, the first day gets 10, 12, 14 and the second 10, 12. Counted by
// folder, a gets 10, 12, 14 and b gets 10, 12, whatever the day.
void TestNames::countingPerDayAndFolder_data()
{
    QTest::addColumn<CountMode>("count");
    QTest::addColumn<QStringList>("expected");
    // Queue order: a/1 (day 1), b/2 (day 2), a/3 (day 1), b/4 (day 1), a/5 (day 2).
    QTest::newRow("in one run") << CountMode::Run
                                << QStringList{"a/20240101_10", "b/20240102_12", "a/20240101_14",
                                               "b/20240101_16", "a/20240102_18"};
    QTest::newRow("each day anew") << CountMode::Day
                                   << QStringList{"a/20240101_10", "b/20240102_10", "a/20240101_12",
                                                  "b/20240101_14", "a/20240102_12"};
    QTest::newRow("each folder anew")
        << CountMode::Folder
        << QStringList{"a/20240101_10", "b/20240102_10", "a/20240101_12", "b/20240101_12",
                       "a/20240102_14"};
}

void TestNames::countingPerDayAndFolder()
{
    QFETCH(CountMode, count);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("a") && QDir(dir.path()).mkpath("b"));
    const QString root = dir.path() + "/";
    // Days and folders are interleaved on purpose. A counter that restarted whenever the day or
    // folder changed from the row before would give other numbers than one kept per day or per
    // folder.
    const QList<std::pair<QString, const char*>> files = {{"a/1.jpg", "2024:01:01 09:00:00"},
                                                          {"b/2.jpg", "2024:01:02 09:00:00"},
                                                          {"a/3.jpg", "2024:01:01 10:00:00"},
                                                          {"b/4.jpg", "2024:01:01 11:00:00"},
                                                          {"a/5.jpg", "2024:01:02 12:00:00"}};
    QVector<ListRow> rows;
    for (const auto& [name, taken] : files) {
        QVERIFY(WriteFile(root + name, Jpeg(taken)));
        // The first two characters are the folder with its slash and the rest is the name:
        // "a/1.jpg" becomes "a/" and "1.jpg".
        rows.append(QueuedFile(root + name.left(2), name.mid(2)));
    }
    NamingScheme scheme;
    scheme.Sep = SchemeSeparator(false, true);
    scheme.AddDate = true;
    scheme.Start = 10;
    scheme.Increment = 2;
    scheme.Count = count;
    const OutputLines out = BuildOutputLines(rows, scheme, false, {});
    QStringList names;
    // Cuts off the temporary folder, which differs from run to run, and the four characters of
    // ".jpg".
    for (const QString& line : out.Lines.toStringList())
        names.append(line.mid(root.size()).chopped(4));
    QCOMPARE(names, expected);
}

// Moves two camera times by two hours across midnight: 22:30:05 becomes 00:30:05 and 23:50:00
// becomes 01:50:00, both on 10 March. The names must carry the new day as well as the new time.
// The numbers still follow the rows, because building lines does not sort them.
void TestNames::clockOffsetCrossesMidnightAndOrdersByDate()
{
    QTemporaryDir dir;
    const QString d = dir.path() + "/";
    // early.jpg's clock ran two hours behind: it was taken after late.jpg, on the next day.
    QVERIFY(WriteFile(d + "early.jpg", Jpeg("2024:03:09 22:30:05")));
    QVERIFY(WriteFile(d + "late.jpg", Jpeg("2024:03:09 23:50:00")));
    // A file's own time is never shifted.
    QVERIFY(WriteFile(d + "plain.jpg", testsupport::PlainJpeg()));
    // Lies between the unshifted and the shifted camera times, so the place of plain.jpg in the
    // order shows whether the offset was applied.
    const QDateTime written(QDate(2024, 3, 10), QTime(0, 10, 0));
    QVERIFY(testsupport::SetFileTimes(d + "plain.jpg", written, written));
    const QVector<ListRow> rows{QueuedFile(d, "early.jpg"), QueuedFile(d, "late.jpg"),
                                QueuedFile(d, "plain.jpg")};
    NamingScheme scheme;
    scheme.AddDate = scheme.AddTime = true;
    scheme.Sep = SchemeSeparator(true, false);
    const std::optional<qint64> offset = ParseClockOffset("+2:00");
    QVERIFY(offset);
    scheme.ClockOffset = *offset;
    const OutputLines out = BuildOutputLines(rows, scheme, false, {});
    QCOMPARE(out.Lines.toStringList(),
             (QStringList{d + "20240310-003005-1.jpg", d + "20240310-015000-2.jpg",
                          d + "20240310-001000-3.jpg"}));
    const QStringList paths{d + "early.jpg", d + "late.jpg", d + "plain.jpg"};
    const auto always = [](int) { return true; };
    // The result lists positions in paths, oldest picture first. Without an offset plain.jpg at
    // 00:10 comes last; with two hours added to the camera times it comes before 00:30:05 and
    // 01:50:00, hence 2, 0, 1.
    QCOMPARE(ShootingOrder(paths, always), (std::optional<QVector<int>>({0, 1, 2})));
    QCOMPARE(ShootingOrder(paths, always, *offset), (std::optional<QVector<int>>({2, 0, 1})));
}

// A camera's clock knows no summer time: the offset moves the time it wrote, even across the
// hour the local clocks skip.
void TestNames::clockOffsetMovesTheCameraTimeAsWritten()
{
    // Under this rule local clocks jump from 02:00 to 03:00 on the last Sunday of March, which is
    // 31 March in 2024.
    const testsupport::TimeZone berlin("CET-1CEST,M3.5.0,M10.5.0/3");
    QTemporaryDir dir;
    const QString d = dir.path() + "/";
    QVERIFY(WriteFile(d + "a.jpg", Jpeg("2024:03:31 01:30:00")));
    // Plain addition takes 01:30 to 03:30. Going through local time would count the skipped hour
    // and end at 04:30. The second check steps back over midnight to 23:30.
    QCOMPARE(ReadPictureFacts(d + "a.jpg", 2 * 3600).Time, QString("033000"));
    QCOMPARE(ReadPictureFacts(d + "a.jpg", -2 * 3600).Time, QString("233000"));
}

// Covers the facts read from a picture in two formats. With no separator set, time and number
// touch: 080910 and 1 give 0809101. The old name loses its extension inside the stem, and the line
// ends with that extension in its own case.
void TestNames::cameraAndTimeFromFiles()
{
    QTemporaryDir dir;
    const QString d = dir.path() + "/";
    QVERIFY(WriteFile(d + "IMG_0007.JPG", Jpeg("2021:07:14 08:09:10", "NIKON D850")));
    QVERIFY(WriteFile(d + "tiff.tif", testsupport::TiffFile([] {
                          ExifSpec spec;
                          // The explicit length of 5 keeps the closing NUL. The slash in the model
                          // would split the path, so the expected line has X_T3.
                          spec.model = QByteArray("X/T3\0", 5);
                          return spec;
                      }())));
    // The TIFF is given a model but no capture date, so its time has to come from the file:
    // 04:05:06 appears as 040506.
    const QDateTime written(QDate(2020, 2, 3), QTime(4, 5, 6));
    QVERIFY(testsupport::SetFileTimes(d + "tiff.tif", written, written));
    NamingScheme scheme;
    scheme.AddTime = scheme.AddCamera = scheme.KeepName = true;
    const OutputLines out = BuildOutputLines(
        {QueuedFile(d, "IMG_0007.JPG"), QueuedFile(d, "tiff.tif")}, scheme, false, {});
    QCOMPARE(out.Lines.toStringList(),
             (QStringList{d + "0809101_NIKON D850_IMG_0007.JPG", d + "0405062_X_T3_tiff.tif"}));
    // FileDate runs parallel to the lines and is true where the file's own time stood in for a
    // missing capture time.
    QCOMPARE(out.FileDate, (QVector<bool>{false, true}));
}

// The rows' own lines are /a/1.jpg and /a/2.jpg. The longer list matters because its first two
// lines agree, so comparing only as many lines as there are rows would wrongly accept it.
void TestNames::earlierLinesStandInOnlyWhenEqual_data()
{
    QTest::addColumn<QStringList>("earlier");
    QTest::addColumn<bool>("wholeList");
    QTest::newRow("the same lines") << QStringList{"/a/1.jpg", "/a/2.jpg"} << true;
    QTest::newRow("one more line") << QStringList{"/a/1.jpg", "/a/2.jpg", "/a/3.jpg"} << false;
    QTest::newRow("second line stale") << QStringList{"/a/1.jpg", "/a/9.jpg", "/a/3.jpg"} << false;
    QTest::newRow("first line stale") << QStringList{"/a/7.jpg", "/a/2.jpg"} << false;
}

// A run after a preview takes the preview's whole list when every line is equal, and only then:
// a list gone stale (the queue or the scheme changed since) never stands in for the rows' own.
void TestNames::earlierLinesStandInOnlyWhenEqual()
{
    QFETCH(QStringList, earlier);
    QFETCH(bool, wholeList);
    const PathList earlierLines = testsupport::PathsOf(earlier);
    const QVector<ListRow> rows{QueuedFile("/a/", "x.jpg"), QueuedFile("/a/", "z.jpg")};
    const OutputLines out =
        BuildOutputLines(rows, NamingScheme{}, false, {}, {}, nullptr, earlierLines);
    // The text has to be right in every case, so it cannot show which list was used; only the
    // address compared below can. That works because earlierLines is still alive at that point.
    QCOMPARE(out.Lines.toStringList(), (QStringList{"/a/1.jpg", "/a/2.jpg"}));
    // The earlier list itself: its names' very text, not a copy.
    QCOMPARE(out.Lines.nameAt(0).data() == earlierLines.nameAt(0).data(), wholeList);
}

// The scheme called trip gives its fields values that are easy to lose: blanks around the prefix,
// a negative offset of 3900 seconds, and a name with a slash, which QSettings would otherwise read
// as a group separator.
void TestNames::schemesRoundTripThroughTheSettingsFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("quentora.conf");
    NamingScheme trip;
    trip.Prefix = " Trip ";
    trip.Sep = SchemeSeparator(false, true);
    trip.AddDate = trip.AddTime = trip.AddCamera = trip.KeepName = true;
    trip.Start = 7;
    trip.Increment = 3;
    trip.Digits = 4;
    trip.Count = CountMode::Folder;
    trip.ClockOffset = -(3600 + 5 * 60);
    NamingScheme plain;
    plain.Sep = SchemeSeparator(true, false);
    plain.Count = CountMode::Day;
    {
        QSettings s(file, QSettings::IniFormat);
        // A key from outside the saved schemes; saving and removing schemes must leave it as it
        // is.
        s.setValue("Scheme/Prefix", "kept");
        schemes::Save(s, "a/b: odd name", trip);
        schemes::Save(s, "Plain", plain);
        schemes::Save(s, "Gone", plain);
        QVERIFY(schemes::Remove(s, "Gone"));
        // Remove reports whether there was a scheme to take away, so the second call returns
        // false.
        QVERIFY(!schemes::Remove(s, "Gone"));
        plain.Digits = 2;
        schemes::Save(s, "Plain", plain); // replaced in its place
    }
    QSettings again(file, QSettings::IniFormat);
    QCOMPARE(schemes::Names(again), (QStringList{"a/b: odd name", "Plain"}));
    QCOMPARE(again.value("Scheme/Prefix").toString(), QString("kept"));
    QVERIFY(!schemes::Load(again, "Gone"));
    const std::optional<NamingScheme> loaded = schemes::Load(again, "a/b: odd name");
    QVERIFY(loaded);
    const NameFacts facts{"20240101", "120000", "Cam", "old"};
    // Equal stems show that the prefix with its blanks, the separator and the chosen parts came
    // back. The counting mode and clock offset are compared directly below.
    for (qint32 n : {1, 2}) {
        QCOMPARE(NameStem(*loaded, facts, n), NameStem(trip, facts, n));
    }
    QCOMPARE(loaded->Count, CountMode::Folder);
    QCOMPARE(loaded->ClockOffset, trip.ClockOffset);
    const std::optional<NamingScheme> second = schemes::Load(again, "Plain");
    QVERIFY(second);
    QCOMPARE(second->Sep.Text, QString("-"));
    // The second save under this name wins: 2 digits were set only after the first one.
    QCOMPARE(second->Digits, 2);
    QCOMPARE(second->Count, CountMode::Day);
}

// No widgets are involved, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestNames)
#include "test_names.moc"
