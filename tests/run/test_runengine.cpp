#include "EngineFixture.h"
#include "TestSupport.h"
#include "naming/OutputLines.h"
#include "platform/FileOps.h"
#include "run/Journal.h"
#include "run/RunEngine.h"
#include "run/Undo.h"

#include <QFile>
#include <QTest>
#include <sys/stat.h>
#include <utility>

Q_DECLARE_METATYPE(RunMode)

class TestRunEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { platform::faults::Reset(); }
    void newNameOutsideItsFolderIsRefused_data();
    void newNameOutsideItsFolderIsRefused();
    void copiesSharingATargetAreAllRefused();
    void dryRunForetellsNamesTheRunFreesAndTakes_data();
    void dryRunForetellsNamesTheRunFreesAndTakes();
    void onlyAPictureFileIsRenamedOrCopied_data();
    void onlyAPictureFileIsRenamedOrCopied();
    void cancelStopsAfterTheFileInHand_data();
    void cancelStopsAfterTheFileInHand();
    void cancelWhileTheListIsBuiltTouchesNothing_data();
    void cancelWhileTheListIsBuiltTouchesNothing();
    void copyBatchLogsEachRowInRowOrder();
    void copyBatchesFollowEachOther();
    void runDoesNotStartWithoutAJournal();
    void planTakesTheStampsTheLinesWereBuiltWith();
};

void TestRunEngine::newNameOutsideItsFolderIsRefused_data()
{
    QTest::addColumn<RunMode>("mode");
    QTest::addColumn<bool>("dryRun");
    // Row 0's output line: its folder (the row's own in place, else the output folder), then
    // this; "^" stands for the temporary root instead.
    QTest::addColumn<QString>("tail");
    for (const RunMode mode : {RunMode::InPlace, RunMode::Copy}) {
        for (const bool dryRun : {false, true}) {
            const QString tag = QString(mode == RunMode::Copy ? "copy" : "in place") +
                                (dryRun ? ", dry run, " : ", ");
            QTest::newRow(qPrintable(tag + "into a folder")) << mode << dryRun << "sub/T1.jpg";
            QTest::newRow(qPrintable(tag + "up a folder")) << mode << dryRun << "../T1.jpg";
            QTest::newRow(qPrintable(tag + "NUL")) << mode << dryRun << QString("T1") + QChar(0);
            QTest::newRow(qPrintable(tag + "dot")) << mode << dryRun << ".";
            QTest::newRow(qPrintable(tag + "dot dot")) << mode << dryRun << "..";
            QTest::newRow(qPrintable(tag + "no name")) << mode << dryRun << "";
            QTest::newRow(qPrintable(tag + "another folder")) << mode << dryRun << "^/T1.jpg";
        }
    }
}

// Whatever made a new name, it is one file name in its row's folder: a row whose line is not
// gets one refusal and nothing on disk; the other rows go on.
void TestRunEngine::newNameOutsideItsFolderIsRefused()
{
    QFETCH(RunMode, mode);
    QFETCH(bool, dryRun);
    QFETCH(QString, tail);
    EngineFixture f({"a.jpg", "b.jpg"}, mode);
    f.request.DryRun = dryRun;
    const QString folder = mode == RunMode::Copy ? f.out : f.photos;
    QVERIFY(QDir(f.photos).mkdir("sub"));
    QVERIFY(QDir(f.out).mkdir("sub"));
    QStringList lines = f.lines();
    lines[0] = tail.startsWith('^') ? f.dir.path() + tail.mid(1) : folder + tail;

    QStringList log;
    const RunEnd end = f.run(&log, -1, lines);
    QCOMPARE(end.Handled, 2);
    QCOMPARE(log, QStringList{"Rename refused:" + f.photos + "a.jpg To " + lines.at(0)});
    QCOMPARE(Files(f.dir.path()), QStringList());
    QCOMPARE(Files(f.photos + "sub"), QStringList());
    QCOMPARE(Files(f.out + "sub"), QStringList());
    QStringList photos{"a.jpg", "b.jpg"};
    QStringList copies;
    if (!dryRun && mode == RunMode::InPlace)
        photos = QStringList{"T2.jpg", "a.jpg"};
    if (!dryRun && mode == RunMode::Copy)
        copies = QStringList{"T2.jpg"};
    QCOMPARE(Files(f.photos), photos);
    QCOMPARE(Files(f.out), copies);
}

// Lines that differ only in letter case name one file on a memory card: whichever row came
// first, none of them is copied.
void TestRunEngine::copiesSharingATargetAreAllRefused()
{
    EngineFixture f({"a.jpg", "b.jpg", "c.jpg"}, RunMode::Copy);
    QStringList lines = f.lines();
    lines[2] = f.out + "t1.JPG";
    QStringList log;
    const RunEnd end = f.run(&log, -1, lines);
    QCOMPARE(end.Handled, 3);
    QCOMPARE(log, (QStringList{"Rename refused:" + f.photos + "a.jpg To " + lines.at(0),
                               "Rename refused:" + f.photos + "c.jpg To " + lines.at(2)}));
    QCOMPARE(Files(f.out), QStringList{"T2.jpg"});
}

void TestRunEngine::dryRunForetellsNamesTheRunFreesAndTakes_data()
{
    // Each row: its file, then its companions'; and the row's new name.
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QStringList>("newNames");
    QTest::newRow("a name freed, then taken")
        << QList<QStringList>{{"a.jpg"}, {"b.jpg"}} << QStringList{"c.jpg", "a.jpg"};
    QTest::newRow("a name taken twice")
        << QList<QStringList>{{"a.jpg"}, {"b.jpg"}} << QStringList{"t.jpg", "t.jpg"};
    QTest::newRow("two names swapped")
        << QList<QStringList>{{"a.jpg"}, {"b.jpg"}} << QStringList{"b.jpg", "a.jpg"};
    // The companion's new name is taken by the first row's: the group is put back.
    QTest::newRow("a group put back")
        << QList<QStringList>{{"z.jpg"}, {"A.jpg", "A.xmp"}} << QStringList{"B.xmp", "B.jpg"};
}

// A dry run tells what the run will do, rows whose new names the run frees or takes first
// included, and leaves every file as it was.
void TestRunEngine::dryRunForetellsNamesTheRunFreesAndTakes()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(QStringList, newNames);
    QStringList files;
    for (const QStringList& row : rows)
        files += row;
    EngineFixture f(files);
    f.request.Rows.clear();
    QStringList lines;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        ListRow row = testsupport::QueuedFile(f.photos, rows.at(i).first());
        row.Companions = rows.at(i).mid(1);
        f.request.Rows.append(row);
        lines.append(f.photos + newNames.at(i));
    }
    f.request.DryRun = true;
    QStringList foretold;
    QCOMPARE(f.run(&foretold, -1, lines).Handled, rows.size());
    files.sort();
    QCOMPARE(Files(f.photos), files);
    f.request.DryRun = false;
    QStringList log;
    QCOMPARE(f.run(&log, -1, lines).Handled, rows.size());
    QCOMPARE(foretold, log);
}

void TestRunEngine::onlyAPictureFileIsRenamedOrCopied_data()
{
    QTest::addColumn<RunMode>("mode");
    QTest::addColumn<bool>("dryRun");
    QTest::addColumn<int>("ahead");   // files queued before the one replaced
    QTest::addColumn<QString>("now"); // what is at the queued path when the run comes to it
    QTest::addColumn<QString>("reason");
    const QString notRegular = QStringLiteral("Not a regular file");
    for (const RunMode mode : {RunMode::InPlace, RunMode::Copy}) {
        // A dry run reads a folder whole once asked about many of its files: it must still see
        // what replaced one.
        using Case = std::pair<bool, int>; // dry run, files ahead
        for (const auto& [dryRun, ahead] : {Case{false, 0}, Case{true, 0}, Case{true, 80}}) {
            const QString tag = QString(mode == RunMode::Copy ? "copy" : "in place") +
                                (dryRun ? ", dry run, " : ", ") + (ahead > 0 ? "many files, " : "");
            QTest::newRow(qPrintable(tag + "folder"))
                << mode << dryRun << ahead << "folder" << qt_error_string(EISDIR);
            QTest::newRow(qPrintable(tag + "pipe"))
                << mode << dryRun << ahead << "pipe" << notRegular;
            QTest::newRow(qPrintable(tag + "link to a device"))
                << mode << dryRun << ahead << "device" << notRegular;
            QTest::newRow(qPrintable(tag + "gone"))
                << mode << dryRun << ahead << "gone" << qt_error_string(ENOENT);
        }
    }
}

// Whatever took a queued file's place since it was queued is left as it is, with one line that
// says why; the other rows go on.
void TestRunEngine::onlyAPictureFileIsRenamedOrCopied()
{
    QFETCH(RunMode, mode);
    QFETCH(bool, dryRun);
    QFETCH(int, ahead);
    QFETCH(QString, now);
    QFETCH(QString, reason);
    QStringList names;
    for (int i = 1; i <= ahead; ++i)
        names.append(QStringLiteral("f%1.jpg").arg(i));
    names += QStringList{"a.jpg", "b.jpg"};
    EngineFixture f(names, mode);
    f.request.DryRun = dryRun;
    const QString path = f.photos + "a.jpg";
    QVERIFY(QFile::remove(path));
    const QByteArray name = QFile::encodeName(path);
    if (now == "folder")
        QVERIFY(QDir().mkdir(path));
    else if (now == "pipe")
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    else if (now == "device")
        QVERIFY(QFile::link("/dev/zero", path));

    QStringList log;
    const RunEnd end = f.run(&log);
    QCOMPARE(end.Handled, names.size());
    const QString line = f.lines().at(ahead);
    QCOMPARE(log, QStringList{mode == RunMode::Copy
                                  ? "Rename failed:" + path + " To " + line + " (" + reason + ")"
                                  : "Rename failed:a.jpg To " + line + "Path: " + f.photos + " (" +
                                        reason + ")"});
    struct stat info;
    QCOMPARE(::lstat(name.constData(), &info) == 0, now != "gone");
    QVERIFY(!QFileInfo::exists(line));
    // The other rows' files: renamed in place, or copied, each under its new name.
    const QStringList lines = f.lines();
    QStringList others;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i != ahead)
            others.append(QFileInfo(lines.at(i)).fileName());
    }
    others.sort();
    const bool renamed = !dryRun && mode == RunMode::InPlace;
    QCOMPARE(QFile::exists(f.photos + others.last()), renamed);
    QCOMPARE(QFile::exists(f.photos + "b.jpg"), !renamed);
    QCOMPARE(Files(f.out), !dryRun && mode == RunMode::Copy ? others : QStringList());
}

void TestRunEngine::cancelStopsAfterTheFileInHand_data()
{
    QTest::addColumn<bool>("copy");
    QTest::newRow("in place") << false;
    QTest::newRow("copy") << true;
}

void TestRunEngine::cancelStopsAfterTheFileInHand()
{
    QFETCH(bool, copy);
    EngineFixture f({"a.jpg", "b.jpg", "c.jpg", "d.jpg"}, copy ? RunMode::Copy : RunMode::InPlace);
    const RunEnd end = f.run(nullptr, 2);
    QVERIFY(end.Cancelled);
    QCOMPARE(end.Handled, 2);
    QCOMPARE(end.Total, 4);
    if (copy) {
        QCOMPARE(Files(f.out), (QStringList{"T1.jpg", "T2.jpg"}));
        QCOMPARE(Files(f.photos), (QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg"}));
    } else {
        QCOMPARE(Files(f.photos), (QStringList{"T1.jpg", "T2.jpg", "c.jpg", "d.jpg"}));
    }
    QVERIFY(CanUndo(f.runs));
}

void TestRunEngine::cancelWhileTheListIsBuiltTouchesNothing_data()
{
    QTest::addColumn<bool>("copy");
    QTest::newRow("in place") << false;
    QTest::newRow("copy") << true;
}

// Cancel after two of four output lines: the run ends with none of its files done.
void TestRunEngine::cancelWhileTheListIsBuiltTouchesNothing()
{
    QFETCH(bool, copy);
    EngineFixture f({"a.jpg", "b.jpg", "c.jpg", "d.jpg"}, copy ? RunMode::Copy : RunMode::InPlace);
    f.request.RunId = NewRunId();
    int steps = 0;
    RunReport report;
    report.Progress = [&](int done, int) { steps = done; };
    report.Cancelled = [&] { return steps >= 2; };
    qsizetype built = -1;
    const RunEnd end =
        BuildAndRun(f.request, report, [&](const OutputLines& out) { built = out.Lines.size(); });
    QCOMPARE(built, 2);
    QVERIFY(end.Cancelled);
    QCOMPARE(end.Handled, 0);
    QCOMPARE(end.Total, 4);
    QCOMPARE(CancelledLine(end.Handled, end.Total), "Cancelled: 0 of 4 files done.");
    QCOMPARE(Files(f.photos), (QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg"}));
    QVERIFY(Files(f.out).isEmpty());
    QVERIFY(f.journals().isEmpty());
}

// Copies are written and flushed as a batch, then placed one by one: a row refused or failed at
// either step gets its own line, in row order, and leaves no temporary file.
void TestRunEngine::copyBatchLogsEachRowInRowOrder()
{
    EngineFixture f({"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}, RunMode::Copy);
    // b's target is there before the run, d's appears just before d's copy is placed, and c's
    // source is gone before it is written.
    QVERIFY(testsupport::WriteFile(f.out + "T2.jpg", "older"));
    QVERIFY(QFile::remove(f.photos + "c.jpg"));
    platform::faults::SetBeforeRename([&](const QString&, const QString& to) {
        if (to == f.out + "T4.jpg")
            testsupport::WriteFile(to, "newcomer");
    });
    QStringList log;
    const RunEnd end = f.run(&log);
    QCOMPARE(end.Handled, 5);
    QCOMPARE(log, (QStringList{
                      "Rename refused:" + f.photos + "b.jpg To " + f.out + "T2.jpg",
                      "Rename failed:" + f.photos + "c.jpg To " + f.out + "T3.jpg (" +
                          qt_error_string(ENOENT) + ")",
                      "Rename refused:" + f.photos + "d.jpg To " + f.out + "T4.jpg",
                  }));
    QCOMPARE(Files(f.out), (QStringList{"T1.jpg", "T2.jpg", "T4.jpg", "T5.jpg"}));
    QCOMPARE(ReadAll(f.out + "T1.jpg"), Bytes("a.jpg"));
    QCOMPARE(ReadAll(f.out + "T2.jpg"), QByteArray("older"));
    QCOMPARE(ReadAll(f.out + "T4.jpg"), QByteArray("newcomer"));
    QCOMPARE(ReadAll(f.out + "T5.jpg"), Bytes("e.jpg"));
}

// More rows than one batch holds: every copy is placed, and an undo takes them all back.
void TestRunEngine::copyBatchesFollowEachOther()
{
    QStringList names;
    for (int i = 0; i < 4200; ++i)
        names.append(QStringLiteral("p%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
    EngineFixture f(names, RunMode::Copy);
    QStringList log;
    const RunEnd end = f.run(&log);
    QCOMPARE(end.Handled, 4200);
    QVERIFY(log.isEmpty());
    QCOMPARE(Files(f.out).size(), 4200);
    QCOMPARE(ReadAll(f.out + "T4200.jpg"), Bytes("p4199.jpg"));
    QCOMPARE(UndoLastRun(f.runs).Undone, 4200);
    QVERIFY(Files(f.out).isEmpty());
}

void TestRunEngine::runDoesNotStartWithoutAJournal()
{
    EngineFixture f({"a.jpg"});
    QVERIFY(testsupport::WriteFile(f.dir.filePath("state"), "a file"));
    QStringList log;
    const RunEnd end = f.run(&log);
    QCOMPARE(end.JournalError, "cannot create the folder " + f.dir.filePath("state"));
    QCOMPARE(end.Handled, 0);
    QCOMPARE(Files(f.photos), QStringList{"a.jpg"});
    QVERIFY(log.isEmpty());
}

QTEST_GUILESS_MAIN(TestRunEngine)
#include "test_runengine.moc"

// A run given the stamps its lines were built with plans with them, each row with its own
// file's; a file replaced since it was listed gives none, and the plan looks at it instead.
// The undo then recognises every file.
void TestRunEngine::planTakesTheStampsTheLinesWereBuiltWith()
{
    EngineFixture f({"a.jpg", "bb.jpg", "ccc.jpg"});
    for (ListRow& row : f.request.Rows)
        row.Identity = *platform::IdentityOf(row.path());
    testsupport::WriteFile(f.photos + "new.jpg", "another picture, longer than the first");
    QVERIFY(platform::RenameNoReplace(f.photos + "bb.jpg", f.photos + "old.jpg").status ==
            platform::RenameStatus::Ok);
    QVERIFY(platform::RenameNoReplace(f.photos + "new.jpg", f.photos + "bb.jpg").status ==
            platform::RenameStatus::Ok);
    f.request.Scheme.AddDate = true;
    const OutputLines out =
        BuildOutputLines(f.request.Rows, f.request.Scheme, false, {}, {}, nullptr, {}, true);
    QCOMPARE(out.Stamps.size(), 3);
    QCOMPARE(out.Stamps.at(0).Size, Bytes("a.jpg").size());
    QCOMPARE(out.Stamps.at(1).Size, -1);
    QCOMPARE(out.Stamps.at(2).Size, Bytes("ccc.jpg").size());
    QCOMPARE(out.Stamps.at(2).WrittenNs, platform::StampOf(f.photos + "ccc.jpg")->WrittenNs);

    const QHash<QString, platform::FileStamp> before{
        {"a.jpg", *platform::StampOf(f.photos + "a.jpg")},
        {"bb.jpg", *platform::StampOf(f.photos + "bb.jpg")},
        {"ccc.jpg", *platform::StampOf(f.photos + "ccc.jpg")}};
    f.request.RunId = NewRunId();
    const RunEnd end = ExecuteRun(f.request, out.Lines, out.DateMissing, {}, out.Stamps);
    QCOMPARE(end.Handled, 3);
    {
        QString error;
        const std::optional<Journal> journal =
            Journal::Lock(f.runs + "/" + f.journals().first(), true, error);
        QVERIFY2(journal, qPrintable(error));
        const std::optional<JournalContents> read = journal->read(error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(read->Entries.size(), 3);
        for (const JournalContents::Entry& e : read->Entries)
            QCOMPARE(e.File.Source, before.value(e.File.From.section('/', -1)));
    }
    QCOMPARE(UndoLastRun(f.runs).Undone, 3);
    QCOMPARE(Files(f.photos), (QStringList{"a.jpg", "bb.jpg", "ccc.jpg", "old.jpg"}));
}
