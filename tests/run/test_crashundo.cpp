#include "RunFixture.h"

#include <QAction>
#include <QProcess>
#include <QTest>

namespace {

constexpr int FileCount = 3000;
constexpr int KilledAt = 1700;

QString Name(int i)
{
    return QStringLiteral("p%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
}

} // namespace

class TestCrashUndo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedRunIsUndoneAtNextStart_data();
    void killedRunIsUndoneAtNextStart();
};

void TestCrashUndo::killedRunIsUndoneAtNextStart_data()
{
    QTest::addColumn<bool>("copy");
    QTest::newRow("in place") << false;
    QTest::newRow("copy") << true;
}

// The program is killed in the middle of a run of thousands of files: every file is under its
// old or its new name meanwhile, and the next start finds the run and undoes all of it.
void TestCrashUndo::killedRunIsUndoneAtNextStart()
{
    QFETCH(bool, copy);
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    RunFixture r;
    QStringList names;
    for (int i = 1; i <= FileCount; ++i)
        names.append(Name(i));
    QVERIFY(WritePhotos(r.photos, names));

    QProcess child;
    child.start(QStringLiteral(QUENTORA_CRASH_CHILD),
                {copy ? "copy" : "rename", r.photos, r.out, QString::number(KilledAt)});
    QVERIFY(child.waitForStarted());
    while (!child.canReadLine())
        QVERIFY2(child.waitForReadyRead(60000), "the run never got to the file it holds at");
    QCOMPARE(child.readLine().trimmed(), QByteArray("holding"));
    child.kill();
    QVERIFY(child.waitForFinished());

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
    if (copy) // the copies of the batch in hand are written but not all placed
        QVERIFY(FilesIn(r.out).size() >= KilledAt);

    // Started again: the run's leftovers go, and its undo is offered.
    r.window = std::make_unique<testsupport::WindowFixture>();
    TForm1& form = r.form();
    QCOMPARE(FilesIn(r.out).size(), copy ? KilledAt - 1 : 0);
    QVERIFY(form.UndoRename1->isEnabled());
    form.UndoRename1->trigger();
    QVERIFY(testsupport::WaitIdle(form));
    QCOMPARE(r.log().last(), QStringLiteral("Undone: %1 of %1 files.").arg(KilledAt - 1));
    QCOMPARE(FilesIn(r.photos), names);
    QVERIFY(FilesIn(r.out).isEmpty());
    for (const QString& name : names)
        QCOMPARE(ReadFile(r.photos + name), PhotoBytes(name));
    qunsetenv("XDG_STATE_HOME");
}

QTEST_MAIN(TestCrashUndo)
#include "test_crashundo.moc"
