/*
 * Checks that the naming controls of the main window, the command line and the scheme store agree
 * about the same settings. A Controls value says what the user sets and Set() carries it into a
 * window's widgets; the outcome is then read from the example label, from Preview Output through
 * Previewed(), or from a saved scheme. Preview and sorting may go on after the click returns, so
 * their results are read after WaitIdle(). Answers to boxes are given to Dialogs before the click
 * that needs them, and the boxes shown are collected with takeShown() afterwards.
 */
#include "../cli/CliFixture.h"
#include "ExifJpeg.h"
#include "TestSupport.h"
#include "app/OutputListBox.h"
#include "app/SpinEdit.h"
#include "dialogs/Dialogs.h"
#include "naming/SchemeStore.h"
#include "queue/QueueModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QToolButton>

using platform::Dialogs;
using testsupport::WindowFixture;

// The naming controls of "Rename Option" as a user sets them.
struct Controls
{
    // Some rows fill these fields by position and others by name, which C++ allows only in the
    // order of declaration. Moving a field therefore breaks the named rows and may silently change
    // the others.
    QString prefix = {};
    QString separator = {}; // "-", "_" or none
    bool date = false;
    bool time = false;
    bool camera = false;
    bool keepName = false;
    // The least width of the number, filled with zeros: 3 turns 1 into 001.
    int digits = 1;
    int start = 1;
    // Row 0 counts through the whole queue, 1 counts each day apart and 2 each folder apart.
    int count = 0; // the row of "Count"
    QString clock = {};
    // Set() leaves this one alone: sorting needs a filled queue, so the test clicks the button
    // itself.
    bool byDate = false; // "By date" clicked before "Preview"
};
// Lets QTest keep a Controls in its data table and QFETCH take it out again. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(Controls)

class TestNameControls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void examplesFollowEachControl_data();
    void examplesFollowEachControl();
    void windowNamesAsTheCommandLine_data();
    void windowNamesAsTheCommandLine();
    void clockOffsetReordersByDate();
    void unreadableClockRefused_data();
    void unreadableClockRefused();
    void schemeSavedRestoredReplacedDeleted();
    void schemeNotWrittenIsSaidSo();
};

namespace {

// Expects a window with its boxes still unchecked: click() toggles, so a second call with the same
// settings would take the parts out again. A false field means "not clicked", not "cleared".
void Set(MainWindow& w, const Controls& c)
{
    w.prefixEdit->setText(c.prefix);
    // click() is used rather than setChecked() because only a click emits clicked(), as it does
    // for a user.
    if (c.separator == u"-")
        w.dashSeparatorCheck->click();
    else if (c.separator == u"_")
        w.underscoreSeparatorCheck->click();
    if (c.date)
        w.addDateCheck->click();
    if (c.time)
        w.timeCheckBox->click();
    if (c.camera)
        w.cameraCheckBox->click();
    if (c.keepName)
        w.keepNameCheckBox->click();
    w.digitsSpin->setValue(c.digits);
    w.startSpin->setValue(c.start);
    w.countComboBox->setCurrentIndex(c.count);
    w.clockEdit->setText(c.clock);
}

QStringList QueuedNames(const MainWindow& w)
{
    QStringList names;
    for (const ListRow& row : w.queue->rows())
        names << row.Name;
    return names;
}

// "old name>new name" for each queue row, in the queue's order, as Preview Output shows them.
QStringList Previewed(MainWindow& w)
{
    // Drops boxes from earlier steps, so that a takeShown() after this call returns those of the
    // preview alone.
    Dialogs::takeShown();
    w.previewButton->click();
    if (!testsupport::WaitIdle(w))
        return {"busy"};
    const QStringList lines = w.outputListBox->lines().toStringList();
    const QStringList old = QueuedNames(w);
    QStringList pairs;
    // Line i belongs to queue row i. Stopping at the shorter list makes a missing line show up as
    // a missing pair in the comparison.
    for (int i = 0; i < lines.size() && i < old.size(); ++i)
        pairs << old.at(i) + '>' + lines.at(i).section('/', -1);
    return pairs;
}

QByteArray Jpeg(const char* taken, const QByteArray& model = {})
{
    testsupport::ExifSpec spec;
    // EXIF text counts its closing zero byte, so the literal's own terminator is taken along: 19
    // characters give 20 bytes.
    spec.dateTimeOriginal = QByteArray(taken, qsizetype(qstrlen(taken) + 1));
    // Without a model the field is left out of the picture, which leaves its name without a camera
    // part.
    if (!model.isEmpty())
        spec.model = model + '\0';
    return testsupport::ExifJpeg(spec);
}

} // namespace

// No file is queued for these rows. The label shows a sample picture, IMG_0001.jpg taken on
// 2009-06-28 at 10:15:00, with the word Camera in place of a model.
void TestNameControls::examplesFollowEachControl_data()
{
    QTest::addColumn<Controls>("controls");
    QTest::addColumn<QString>("first");
    // With no separator the time and the number run together: 101500 and 1.
    QTest::newRow("time") << Controls{.time = true} << "1015001.jpg";
    QTest::newRow("date, time, dash")
        << Controls{.separator = "-", .date = true, .time = true} << "20090628-101500-1.jpg";
    // The camera is set off by an underscore even when no separator is chosen; a chosen one takes
    // its place, as in the next row.
    QTest::newRow("camera") << Controls{.camera = true} << "1_Camera.jpg";
    QTest::newRow("camera, dash") << Controls{.separator = "-", .camera = true} << "1-Camera.jpg";
    QTest::newRow("old name") << Controls{.keepName = true} << "1_IMG_0001.jpg";
    // By position: date, time, camera and old name are on, and the number has 3 digits. The result
    // shows the order of all the parts.
    QTest::newRow("everything") << Controls{"Trip", "_", true, true, true, true, 3}
                                << "Trip_20090628_101500_001_Camera_IMG_0001.jpg";
    // Counting and the clock change no example: the three are one day's pictures.
    QTest::newRow("count, clock") << Controls{.count = 1, .clock = "+1:00"} << "1.jpg";
}

void TestNameControls::examplesFollowEachControl()
{
    QFETCH(Controls, controls);
    QFETCH(QString, first);
    WindowFixture f;
    Set(*f.form, controls);
    QCOMPARE(f.form->firstExampleLabel->text(), first);
    // Unchecking a part takes it out again.
    for (QCheckBox* box : {f.form->timeCheckBox, f.form->cameraCheckBox, f.form->keepNameCheckBox})
        if (box->isChecked())
            box->click();
    QVERIFY(!f.form->firstExampleLabel->text().contains(QStringLiteral("Camera")));
    QVERIFY(!f.form->firstExampleLabel->text().contains(QStringLiteral("101500")));
}

void TestNameControls::windowNamesAsTheCommandLine_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<Controls>("controls");
    QTest::addColumn<QStringList>("renames"); // in the queue's order

    QTest::newRow("none") << QStringList{} << Controls{}
                          << QStringList{"IMG_0001.jpg>1.jpg", "x.jpg>2.jpg", "y.jpg>3.jpg"};
    // 23:30:00 followed by the number 1 gives 2330001.
    QTest::newRow("time") << QStringList{"-t"} << Controls{.time = true}
                          << QStringList{"IMG_0001.jpg>2330001.jpg", "x.jpg>0800002.jpg",
                                         "y.jpg>0700003.jpg"};
    // x.jpg carries no camera model, so the part drops out together with its underscore.
    QTest::newRow("camera") << QStringList{"--camera"} << Controls{.camera = true}
                            << QStringList{"IMG_0001.jpg>1_Canon EOS R5.jpg", "x.jpg>2.jpg",
                                           "y.jpg>3_NIKON Z 6.jpg"};
    QTest::newRow("keep name") << QStringList{"--keep-name", "-s", "-", "-p", "P"}
                               << Controls{.prefix = "P", .separator = "-", .keepName = true}
                               << QStringList{"IMG_0001.jpg>P-1-IMG_0001.jpg", "x.jpg>P-2-x.jpg",
                                              "y.jpg>P-3-y.jpg"};
    // y.jpg comes third in the queue but is the second picture of 1 January, so it gets 2: each
    // day keeps its own count, even when another day comes between.
    QTest::newRow("count per day") << QStringList{"-d", "--count", "day", "-s", "_"}
                                   << Controls{.separator = "_", .date = true, .count = 1}
                                   << QStringList{"IMG_0001.jpg>20240101_1.jpg",
                                                  "x.jpg>20240102_1.jpg", "y.jpg>20240101_2.jpg"};
    // Each folder starts again at the start number, not at 1, so y.jpg, alone in its folder, is 05
    // like the first picture in pics/.
    QTest::newRow("count per folder")
        << QStringList{"--count=folder", "--start", "5", "--digits", "2"}
        << Controls{.digits = 2, .start = 5, .count = 2}
        << QStringList{"IMG_0001.jpg>05.jpg", "x.jpg>06.jpg", "y.jpg>05.jpg"};
    // 23:30 plus 0:45 is 00:15 on the next day, so the date has to move along with the time.
    QTest::newRow("clock across midnight")
        << QStringList{"-d", "--time", "--clock-offset", "+0:45", "-s", "_"}
        << Controls{.separator = "_", .date = true, .time = true, .clock = "+0:45"}
        << QStringList{"IMG_0001.jpg>20240102_001500_1.jpg", "x.jpg>20240102_084500_2.jpg",
                       "y.jpg>20240101_074500_3.jpg"};
    // Days are counted after the clock is moved. x.jpg goes from 08:00 on 2 January to 23:30 on 1
    // January and becomes the second of that day; y.jpg goes from 07:00 to 22:30 on 31 December
    // and is the first of its own.
    QTest::newRow("clock back, per day")
        << QStringList{"-d", "--clock-offset", "-8:30", "--count", "day"}
        << Controls{.date = true, .count = 1, .clock = "-8:30"}
        << QStringList{"IMG_0001.jpg>202401011.jpg", "x.jpg>202401012.jpg", "y.jpg>202312311.jpg"};
    // The pairs come in sorted order: y.jpg at 07:00, IMG_0001.jpg at 23:30, then x.jpg a day
    // later.
    QTest::newRow("by date") << QStringList{"--by-date"} << Controls{.byDate = true}
                             << QStringList{"y.jpg>1.jpg", "IMG_0001.jpg>2.jpg", "x.jpg>3.jpg"};
}

// The same settings give the same names in the window's Preview Output as on the command
// line, with a queue that mixes days and folders: pics/ holds two days, more/ a third picture.
void TestNameControls::windowNamesAsTheCommandLine()
{
    QFETCH(QStringList, options);
    QFETCH(Controls, controls);
    QFETCH(QStringList, renames);
    Cli cli;
    QVERIFY(QDir(cli.root.path()).mkpath("more"));
    // The names expected in the table are worked out from these three capture times and two
    // models; changing one means working out the rows again.
    QVERIFY(WriteFile(cli.pics + "IMG_0001.jpg", Jpeg("2024:01:01 23:30:00", "Canon EOS R5")));
    QVERIFY(WriteFile(cli.pics + "x.jpg", Jpeg("2024:01:02 08:00:00")));
    const QString more = cli.root.path() + "/more/";
    QVERIFY(WriteFile(more + "y.jpg", Jpeg("2024:01:01 07:00:00", "NIKON Z 6")));

    // This run has to leave the files under their old names, since the window queues the same ones
    // below.
    const Result typed =
        cli.run(QStringList{"rename", "-n"} + options + QStringList{"pics", "more"});
    QCOMPARE(typed.Exit, 0);
    QStringList cliPairs;
    // A line holds the old path, a tab and the new path. Both are cut to the file name, which
    // gives the same "old>new" form as Previewed().
    for (const QString& line : typed.Out)
        cliPairs << line.section('\t', 0, 0).section('/', -1) + '>' +
                        line.section('\t', 1).section('/', -1);
    QCOMPARE(cliPairs, renames);

    WindowFixture f;
    MainWindow& w = *f.form;
    Set(w, controls);
    w.queue->append({testsupport::QueuedFile(cli.pics, "IMG_0001.jpg"),
                     testsupport::QueuedFile(cli.pics, "x.jpg"),
                     testsupport::QueuedFile(more, "y.jpg")});
    // The rows went straight into the queue's model, so the window's counts are brought up to date
    // by hand before a button is clicked.
    w.UpdateCounts();
    // Sorting comes before the preview because numbers are given out in the queue's order.
    if (controls.byDate) {
        w.sortByDateButton->click();
        QVERIFY(testsupport::WaitIdle(w));
    }
    QCOMPARE(Previewed(w), renames);
    QCOMPARE(Dialogs::takeShown().size(), 0);
}

// The offset moves capture times only: against a picture dated by its file, it changes which
// comes first.
void TestNameControls::clockOffsetReordersByDate()
{
    // A file's time is an instant, while a capture time is a clock reading without a zone. With
    // the local zone held at UTC, 09:00Z reads as 09:00 and can be set against 10:00 on any
    // machine.
    testsupport::TimeZone utc("UTC");
    WindowFixture f;
    MainWindow& w = *f.form;
    const QString dir = f.homePath() + '/';
    QVERIFY(WriteFile(dir + "taken.jpg", Jpeg("2024:03:01 10:00:00")));
    testsupport::ExifSpec none;
    // Leaves the picture without a capture time, so that its file time has to serve.
    none.exifIfd = false;
    QVERIFY(WriteFile(dir + "written.jpg", testsupport::ExifJpeg(none)));
    const QDateTime nine = QDateTime::fromString("2024-03-01T09:00:00Z", Qt::ISODate);
    // Has to follow the writing, which would set the times to now.
    QVERIFY(testsupport::SetFileTimes(dir + "written.jpg", nine, nine));
    w.queue->append(
        {testsupport::QueuedFile(dir, "taken.jpg"), testsupport::QueuedFile(dir, "written.jpg")});
    w.UpdateCounts();

    w.sortByDateButton->click();
    QVERIFY(testsupport::WaitIdle(w));
    QCOMPARE(QueuedNames(w), (QStringList{"written.jpg", "taken.jpg"}));
    // 10:00 less two hours is 08:00, now before 09:00. Had the file's time moved as well, to
    // 07:00, the order would have stayed.
    w.clockEdit->setText("-2:00");
    w.sortByDateButton->click();
    QVERIFY(testsupport::WaitIdle(w));
    QCOMPARE(QueuedNames(w), (QStringList{"taken.jpg", "written.jpg"}));
}

void TestNameControls::unreadableClockRefused_data()
{
    // The object name of the button, by which findChild() looks it up.
    QTest::addColumn<QString>("button");
    QTest::newRow("Preview") << "previewButton";
    QTest::newRow("Rename") << "renameButton";
    QTest::newRow("By date") << "sortByDateButton";
    QTest::newRow("Save…") << "saveSchemeButton";
}

// An offset that cannot be read stops the work before anything is read or touched, with a box
// that names the form it takes.
void TestNameControls::unreadableClockRefused()
{
    QFETCH(QString, button);
    WindowFixture f;
    MainWindow& w = *f.form;
    const QString dir = f.homePath() + '/';
    QVERIFY(WriteFile(dir + "b.jpg", Jpeg("2024:03:02 10:00:00")));
    QVERIFY(WriteFile(dir + "a.jpg", Jpeg("2024:03:01 10:00:00")));
    // Queued with the later picture first, so a sort that ran in spite of the offset would show as
    // a changed order below.
    w.queue->append({testsupport::QueuedFile(dir, "b.jpg"), testsupport::QueuedFile(dir, "a.jpg")});
    w.UpdateCounts();
    w.clockEdit->setText("1.30");
    Dialogs::takeShown();
    // A name lies ready, so a Save that got past the offset would store a scheme and be caught by
    // the last check.
    Dialogs::setNextText(QStringLiteral("Never"));

    auto* clicked = w.findChild<QAbstractButton*>(button);
    QVERIFY(clicked);
    clicked->click();
    QVERIFY(testsupport::WaitIdle(w));

    const QList<Dialogs::Shown> shown = Dialogs::takeShown();
    // One box only: Save must not even ask for a name.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].icon, Dialogs::Icon::Warning);
    QCOMPARE(shown[0].text,
             QStringLiteral("The camera clock offset must be +h:mm or -h:mm, not 1.30."));
    QCOMPARE(w.outputListBox->count(), 0);
    QCOMPARE(QueuedNames(w), (QStringList{"b.jpg", "a.jpg"}));
    QVERIFY(QFile::exists(dir + "b.jpg") && QFile::exists(dir + "a.jpg"));
    QCOMPARE(w.schemeComboBox->count(), 0);
}

// A scheme saved in one window comes back in the next one started with the same settings,
// in the store the command line reads; saving over a name asks first, and Delete removes it.
void TestNameControls::schemeSavedRestoredReplacedDeleted()
{
    WindowFixture f;
    // By position: every part on, 3 digits, start 1, counting per day, and the clock an hour and a
    // half ahead.
    const Controls trip{"Trip", "_", true, true, true, true, 3, 1, 1, "+1:30"};
    Set(*f.form, trip);
    const QString example = f.form->firstExampleLabel->text();
    Dialogs::takeShown();
    // The spaces around the name are to be trimmed: the list and the store both hold "Trip".
    Dialogs::setNextText(QStringLiteral(" Trip "));
    f.form->saveSchemeButton->click();
    QCOMPARE(Dialogs::takeShown().size(), 1); // the name only: no name was saved before
    QCOMPARE(f.form->schemeComboBox->currentText(), QStringLiteral("Trip"));
    {
        QSettings store(schemes::SettingsPath(), QSettings::IniFormat);
        const std::optional<NamingScheme> saved = schemes::Load(store, QStringLiteral("Trip"));
        QVERIFY(saved);
        // The offset is stored in seconds: +1:30 is 90 minutes, or 5400.
        QCOMPARE(saved->ClockOffset, 90 * 60);
        QCOMPARE(saved->Count, CountMode::Day);
        QVERIFY(saved->AddTime && saved->AddCamera && saved->KeepName && saved->AddDate);
    }
    // Cancelling the name saves nothing.
    f.form->saveSchemeButton->click();
    // The text given above served the first save only; with none set, the question for a name
    // counts as cancelled.
    QCOMPARE(f.form->schemeComboBox->count(), 1);

    MainWindow second;
    QCOMPARE(second.schemeComboBox->count(), 1);
    // The scheme is listed at the start but not applied until it is chosen.
    QCOMPARE(second.firstExampleLabel->text(), QStringLiteral("1.jpg"));
    second.schemeComboBox->setCurrentIndex(0);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the signal is sent by hand.
    Q_EMIT second.schemeComboBox->activated(0);
    QCOMPARE(second.firstExampleLabel->text(), example);
    QCOMPARE(second.prefixEdit->text(), QStringLiteral("Trip"));
    QVERIFY(second.underscoreSeparatorCheck->isChecked() &&
            !second.dashSeparatorCheck->isChecked());
    QVERIFY(second.timeCheckBox->isChecked() && second.cameraCheckBox->isChecked() &&
            second.keepNameCheckBox->isChecked());
    QCOMPARE(second.digitsSpin->value(), 3);
    // Count and clock change no example, so the comparison of labels above would miss them.
    QCOMPARE(second.countComboBox->currentIndex(), 1);
    QCOMPARE(second.clockEdit->text(), QStringLiteral("+1:30"));

    // The same name again: No keeps the saved scheme, Yes replaces it.
    second.prefixEdit->setText(QStringLiteral("Home"));
    Dialogs::takeShown();
    // No has to come first, while the store still holds the prefix "Trip" that it must keep; Yes
    // then puts "Home" in its place.
    for (const Dialogs::Button answer : {Dialogs::Button::No, Dialogs::Button::Yes}) {
        Dialogs::setNextText(QStringLiteral("Trip"));
        Dialogs::setNextAnswer(answer);
        second.saveSchemeButton->click();
        const QList<Dialogs::Shown> shown = Dialogs::takeShown();
        // The question for the name, then the one about replacing.
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[1].text,
                 QStringLiteral("A scheme named Trip is saved already. Replace it?"));
        QSettings store(schemes::SettingsPath(), QSettings::IniFormat);
        QCOMPARE(schemes::Load(store, QStringLiteral("Trip"))->Prefix,
                 answer == Dialogs::Button::Yes ? QStringLiteral("Home") : QStringLiteral("Trip"));
        // Replacing leaves one entry under the name, not two.
        QCOMPARE(schemes::Names(store), QStringList{"Trip"});
    }

    Dialogs::setNextAnswer(Dialogs::Button::Yes);
    second.deleteSchemeButton->click();
    QCOMPARE(second.schemeComboBox->count(), 0);
    // With no scheme left there is nothing to delete, so the button goes off.
    QVERIFY(!second.deleteSchemeButton->isEnabled());
    QSettings store(schemes::SettingsPath(), QSettings::IniFormat);
    QVERIFY(schemes::Names(store).isEmpty());
}

// A settings file that cannot be written (here a folder stands in its place) saves no scheme,
// and a box says so rather than the list showing one.
void TestNameControls::schemeNotWrittenIsSaidSo()
{
    WindowFixture f;
    // Opening a folder for writing fails for every user, whereas a file without write permission
    // could still be written by root.
    QVERIFY(QDir().mkpath(schemes::SettingsPath()));
    Dialogs::takeShown();
    Dialogs::setNextText(QStringLiteral("Trip"));
    f.form->saveSchemeButton->click();
    const QList<Dialogs::Shown> shown = Dialogs::takeShown();
    // The question for the name comes first and the error second, so the failure shows only when
    // the scheme is written.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[1].icon, Dialogs::Icon::Error);
    QCOMPARE(shown[1].text, QStringLiteral("Cannot write the schemes to ") +
                                schemes::SettingsPath() + QLatin1Char('.'));
    QCOMPARE(f.form->schemeComboBox->count(), 0);
}

// Runs the slots in the order of their declaration, each with the rows of its _data partner where
// it has one.
QTEST_MAIN(TestNameControls)
#include "test_name_controls.moc"
