#include "RunFixture.h"
#include "run/KeptRuns.h"
#include "run/Undo.h"

#include <QAction>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int FileCount = 3000;
constexpr int KilledAt = 1700;

QString Name(int i)
{
    return QStringLiteral("p%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
}

QStringList Names()
{
    QStringList names;
    for (int i = 1; i <= FileCount; ++i)
        names.append(Name(i));
    return names;
}

// Runs the crash child with `args` until it holds, then kills it; false when it never held.
bool KilledWhenHolding(const QStringList& args)
{
    QProcess child;
    child.start(QStringLiteral(QUENTORA_CRASH_CHILD), args);
    if (!child.waitForStarted())
        return false;
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(60000))
            return false;
    }
    if (child.readLine().trimmed() != "holding")
        return false;
    child.kill();
    return child.waitForFinished();
}

// Files whose names say they are temporary files of a run.
QStringList Temporary(const QString& folder)
{
    return FilesIn(folder).filter(QRegularExpression("^\\.quentora-"));
}

// True when a run into `folder` can hold every copy of a batch open with no name: its file
// system makes unnamed files, and the system allows that many open files. Otherwise copies go
// through named temporary files.
bool EveryCopyUnnamed(const QString& folder)
{
    const int probe = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY, 0600);
    if (probe < 0)
        return false;
    ::close(probe);
    struct rlimit limit;
    return ::getrlimit(RLIMIT_NOFILE, &limit) == 0 &&
           (limit.rlim_max == RLIM_INFINITY || limit.rlim_max / 2 >= rlim_t(FileCount));
}

} // namespace

class TestCrashUndo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { qunsetenv("XDG_STATE_HOME"); }
    void killedRunIsUndoneAtNextStart_data();
    void killedRunIsUndoneAtNextStart();
    void killedCopyRunIsCleanedUpByTheCommandLineUndo_data();
    void killedCopyRunIsCleanedUpByTheCommandLineUndo();
    void killedUndoIsTakenUpAgain();

private:
    std::unique_ptr<QTemporaryDir> state_;
};

void TestCrashUndo::init()
{
    state_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_STATE_HOME", QFile::encodeName(state_->path()));
}

void TestCrashUndo::killedRunIsUndoneAtNextStart_data()
{
    QTest::addColumn<bool>("copy");
    QTest::addColumn<bool>("named");
    QTest::newRow("in place") << false << false;
    QTest::newRow("copy") << true << false;
    QTest::newRow("copy, named temporary files") << true << true;
}

// The program is killed in the middle of a run of thousands of files: every file is under its
// old or its new name meanwhile, and the next start finds the run and undoes all of it.
void TestCrashUndo::killedRunIsUndoneAtNextStart()
{
    QFETCH(bool, copy);
    QFETCH(bool, named);
    RunFixture r;
    const QStringList names = Names();
    QVERIFY(WritePhotos(r.photos, names));
    QStringList args{copy ? "copy" : "rename", r.photos, r.out, QString::number(KilledAt)};
    if (named)
        args << "named";
    QVERIFY(KilledWhenHolding(args));

    // Nothing lost in between: each picture is under its old or its new name, whole.
    const QString renamedFolder = copy ? r.out : r.photos;
    int underNewName = 0;
    for (int i = 1; i <= FileCount; ++i) {
        const QString renamed = renamedFolder + QStringLiteral("T%1.jpg").arg(i);
        if (QFile::exists(renamed)) {
            ++underNewName;
            QCOMPARE(ReadFile(renamed), PhotoBytes(Name(i)));
        }
        if (copy || !QFile::exists(renamed))
            QCOMPARE(ReadFile(r.photos + Name(i)), PhotoBytes(Name(i)));
    }
    QCOMPARE(underNewName, KilledAt - 1);
    // The copies of the batch in hand are written but not all placed: with no name yet, they
    // went with the process.
    if (named)
        QVERIFY(Temporary(r.out).size() > 0);
    else if (EveryCopyUnnamed(r.out))
        QCOMPARE(Temporary(r.out), QStringList());

    // Started again: the run's leftovers go, and its undo is offered.
    r.window = std::make_unique<testsupport::WindowFixture>();
    MainWindow& form = r.form();
    QCOMPARE(FilesIn(r.out).size(), copy ? KilledAt - 1 : 0);
    QVERIFY(form.undoAction->isEnabled());
    form.undoAction->trigger();
    QVERIFY(testsupport::WaitIdle(form));
    QCOMPARE(r.log().last(), QStringLiteral("Undone: %1 of %1 files.").arg(KilledAt - 1));
    QCOMPARE(FilesIn(r.photos), names);
    QVERIFY(FilesIn(r.out).isEmpty());
    for (const QString& name : names)
        QCOMPARE(ReadFile(r.photos + name), PhotoBytes(name));
}

void TestCrashUndo::killedCopyRunIsCleanedUpByTheCommandLineUndo_data()
{
    QTest::addColumn<bool>("named");
    QTest::newRow("unnamed copies") << false;
    QTest::newRow("named temporary files") << true;
}

// Killed in the middle of a batch of copies, the run leaves copies placed, and temporary files
// written where copies had to be named; `quentora undo` removes both and says how many temporary
// files went.
void TestCrashUndo::killedCopyRunIsCleanedUpByTheCommandLineUndo()
{
    QFETCH(bool, named);
    QTemporaryDir base;
    const QString photos = base.filePath("photos") + "/";
    const QString out = base.filePath("out") + "/";
    QVERIFY(QDir().mkpath(photos) && QDir().mkpath(out));
    const QStringList names = Names();
    QVERIFY(WritePhotos(photos, names));
    QStringList args{"copy", photos, out, QString::number(KilledAt)};
    if (named)
        args << "named";
    QVERIFY(KilledWhenHolding(args));
    const int temporary = int(Temporary(out).size());
    if (named)
        QVERIFY(temporary > 0);
    else if (EveryCopyUnnamed(out))
        QCOMPARE(temporary, 0);

    QProcess undo;
    undo.start(QUENTORA_EXE, {"undo"});
    QVERIFY(undo.waitForFinished(120000));
    QCOMPARE(undo.exitStatus(), QProcess::NormalExit);
    QStringList said{QStringLiteral("Undone: %1 of %1 files.").arg(KilledAt - 1)};
    if (temporary > 0)
        said.prepend(QStringLiteral("Removed %1 temporary files left by the interrupted run.")
                         .arg(temporary));
    QCOMPARE(QString::fromUtf8(undo.readAllStandardError()).split('\n', Qt::SkipEmptyParts), said);
    QCOMPARE(undo.exitCode(), 0);
    QCOMPARE(FilesIn(out), QStringList());
    QCOMPARE(FilesIn(photos), names);
    const QString runs = keptruns::DefaultFolder();
    QCOMPARE(QDir(runs).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

// An undo killed part-way has put files back that its journal does not record yet: the next
// undo finishes the work with no line for them.
void TestCrashUndo::killedUndoIsTakenUpAgain()
{
    QTemporaryDir base;
    const QString photos = base.filePath("photos") + "/";
    QVERIFY(QDir().mkpath(photos));
    const QStringList names = Names();
    QVERIFY(WritePhotos(photos, names));
    QProcess run;
    run.start(QStringLiteral(QUENTORA_CRASH_CHILD),
              {"rename", photos, photos, QString::number(FileCount + 1)});
    QVERIFY(run.waitForFinished(120000));
    QCOMPARE(run.exitCode(), 0);
    QVERIFY(KilledWhenHolding({"undo", QString::number(FileCount - 200)}));
    QVERIFY(FilesIn(photos).contains(Name(FileCount)));
    QVERIFY(FilesIn(photos).contains("T1.jpg"));

    const UndoResult undo = UndoLastRun(keptruns::DefaultFolder());
    QCOMPARE(undo.Log.size(), 1);
    QCOMPARE(undo.Undone, undo.Total);
    QCOMPARE(FilesIn(photos), names);
    for (const QString& name : names)
        QCOMPARE(ReadFile(photos + name), PhotoBytes(name));
    QVERIFY(!CanUndo(keptruns::DefaultFolder()));
}

QTEST_MAIN(TestCrashUndo)
#include "test_crashundo.moc"
