#include "EngineFixture.h"
#include "TestSupport.h"
#include "run/JournalLine.h"
#include "run/KeptRuns.h"
#include "run/Undo.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <sys/stat.h>

namespace {

const QStringList Names{"a.jpg", "b.jpg", "c.jpg"};

// The only journal kept in `f`.
QString JournalOf(const EngineFixture& f)
{
    const QStringList journals = f.journals();
    return journals.size() == 1 ? f.runs + "/" + journals.first() : QString();
}

// The end of the line of `bytes` that begins with `start`, past its line break; -1 when none
// does.
qsizetype LineEnd(const QByteArray& bytes, const QByteArray& start)
{
    const qsizetype at = bytes.startsWith(start) ? 0 : bytes.indexOf("\n" + start);
    return at < 0 ? -1 : bytes.indexOf('\n', at + 1) + 1;
}

} // namespace

class TestUndoJournal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sealedLineCarriesItsCrc_data();
    void sealedLineCarriesItsCrc();
    void damagedJournal_data();
    void damagedJournal();
    void notAJournal_data();
    void notAJournal();
    void oddNamesComeBack_data();
    void oddNamesComeBack();
    void journalOfTheFormerFormatIsUndone();
};

void TestUndoJournal::sealedLineCarriesItsCrc_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("crc");
    // The standard CRC-32's known values, across the eight bytes that are summed at once.
    QTest::newRow("empty") << QByteArray() << QByteArray("00000000");
    QTest::newRow("one byte") << QByteArray("a") << QByteArray("e8b7be43");
    QTest::newRow("nine digits") << QByteArray("123456789") << QByteArray("cbf43926");
    QTest::newRow("a sentence") << QByteArray("The quick brown fox jumps over the lazy dog")
                                << QByteArray("414fa339");
}

// A line gets the CRC-32 of its text, and is taken back whole by that alone.
void TestUndoJournal::sealedLineCarriesItsCrc()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, crc);
    QByteArray line = "before\n" + text;
    journalline::Seal(line, 7);
    QCOMPARE(line, "before\n" + text + '\t' + crc + '\n');
    const QByteArrayView sealed = QByteArrayView(line).sliced(7).chopped(1);
    QCOMPARE(journalline::Checked(sealed), std::optional<QByteArrayView>(text));
}

void TestUndoJournal::damagedJournal_data()
{
    QTest::addColumn<bool>("copy");
    QTest::addColumn<qsizetype>("cut");  // the journal's length left
    QTest::addColumn<qsizetype>("flip"); // a byte changed; -1 none
    for (const bool copy : {false, true}) {
        EngineFixture f(Names, copy ? RunMode::Copy : RunMode::InPlace);
        f.run();
        const QByteArray journal = ReadAll(JournalOf(f));
        const char* mode = copy ? "copy" : "in place";
        qsizetype start = 0;
        for (int line = 1; start < journal.size(); ++line) {
            const qsizetype end = journal.indexOf('\n', start) + 1;
            QTest::addRow("%s, cut inside line %d", mode, line)
                << copy << start + (end - start) / 2 << qsizetype(-1);
            if (end < journal.size())
                QTest::addRow("%s, cut after line %d", mode, line) << copy << end << qsizetype(-1);
            start = end;
        }
        QTest::addRow("%s, a record damaged in the middle", mode)
            << copy << journal.size() << LineEnd(journal, "{\"done\":1}") - 3;
    }
}

// A journal cut short at any point, or with a damaged record, says what is missing and undoes
// only what its readable records prove: no file is lost or left half way.
void TestUndoJournal::damagedJournal()
{
    QFETCH(bool, copy);
    QFETCH(qsizetype, cut);
    QFETCH(qsizetype, flip);
    EngineFixture f(Names, copy ? RunMode::Copy : RunMode::InPlace);
    f.run();
    const QString path = JournalOf(f);
    QByteArray journal = ReadAll(path);
    journal.truncate(cut);
    if (flip >= 0)
        journal[flip] = journal.at(flip) ^ 1;
    QVERIFY(testsupport::WriteFile(path, journal));

    // What the journal left proves: a file's plan, and in copy mode the copy written.
    const auto whole = [&](const QByteArray& start) {
        const qsizetype end = LineEnd(journal, start);
        return end > 0 && end <= journal.size();
    };
    QVector<bool> proven;
    int planned = 0;
    for (int i = 0; i < Names.size(); ++i) {
        const QByteArray n = QByteArray::number(i);
        planned += whole("{\"i\":" + n + ",");
        proven.append(whole("{\"i\":" + n + ",") && (!copy || whole("{\"copy\":" + n + ",")));
    }
    const int undone = int(proven.count(true));
    QStringList missing;
    if (planned < Names.size())
        missing.append(QStringLiteral("%1 of its 3 planned files").arg(Names.size() - planned));
    if (flip >= 0)
        missing.append("1 record");
    if (!whole("{\"end\":true}"))
        missing.append("its end");
    const bool startLost = !journal.contains('\n');

    const UndoResult undo = UndoLastRun(f.runs);
    QVERIFY(undo.Faulty);
    if (startLost) {
        QCOMPARE(undo.Log, QStringList{"The undo journal of this run is damaged: its start"});
        QCOMPARE(undo.Error, "there is no run to undo");
    } else {
        QCOMPARE(undo.Log,
                 (QStringList{"The undo journal of this run is damaged: " + missing.join(", "),
                              QStringLiteral("Undone: %1 of %1 files.").arg(undone)}));
    }
    // Each picture whole, in its place or the run's, and only in one of them in place.
    for (int i = 0; i < Names.size(); ++i) {
        const QString renamed = (copy ? f.out : f.photos) + QStringLiteral("T%1.jpg").arg(i + 1);
        const bool back = !startLost && proven.at(i);
        QCOMPARE(QFile::exists(renamed), !back);
        if (!back)
            QCOMPARE(ReadAll(renamed), Bytes(Names.at(i)));
        if (copy || back)
            QCOMPARE(ReadAll(f.photos + Names.at(i)), Bytes(Names.at(i)));
    }
    QCOMPARE(Files(f.photos).size(), Names.size());
    if (copy)
        QCOMPARE(Files(f.out).size(), Names.size() - (startLost ? 0 : undone));
    // A journal that may still hold files to undo stays.
    QCOMPARE(f.journals().isEmpty(), !startLost && planned == Names.size());
}

void TestUndoJournal::notAJournal_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a link to /dev/zero") << "zero"
                                         << "not a regular file";
    QTest::newRow("a pipe") << "pipe"
                            << "not a regular file";
    QTest::newRow("a folder") << "folder"
                              << "not a regular file";
    QTest::newRow("larger than its run could make") << "large"
                                                    << "larger than its run could make";
}

// What stands among the kept runs but cannot be a journal is refused with a line, and never
// read whole: a device or a file larger than memory would never end.
void TestUndoJournal::notAJournal()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    EngineFixture f({"a.jpg"});
    f.run();
    QString path = f.runs + "/zzz.journal"; // the newest, by its name
    if (kind == "zero")
        QVERIFY(QFile::link("/dev/zero", path));
    if (kind == "pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (kind == "folder")
        QVERIFY(QDir().mkdir(path));
    if (kind == "large") {
        path = JournalOf(f);
        QFile file(path);
        QVERIFY(file.resize(qint64(64) << 30));
    }
    const QString line = "Not an undo journal: " + path + " (" + reason + ")";

    const UndoResult undo = UndoLastRun(f.runs);
    QVERIFY(undo.Faulty);
    if (kind == "large") {
        QCOMPARE(undo.Log, QStringList{line});
        QCOMPARE(undo.Error, "there is no run to undo");
        QCOMPARE(Files(f.photos), QStringList{"T1.jpg"});
    } else {
        QCOMPARE(undo.Log, (QStringList{line, "Undone: 1 of 1 files."}));
        QCOMPARE(Files(f.photos), QStringList{"a.jpg"});
    }
    const QVector<KeptRun> kept = ListKeptRuns(f.runs);
    QCOMPARE(kept.first().Problem, line);
}

void TestUndoJournal::oddNamesComeBack_data()
{
    QTest::addColumn<bool>("copy");
    QTest::newRow("in place") << false;
    QTest::newRow("copy") << true;
}

// The journal keeps each path as the file system's bytes, whatever they are.
void TestUndoJournal::oddNamesComeBack()
{
    QFETCH(bool, copy);
    const QStringList names{"100% \"sure\" a\\b.jpg", "line\nbreak.jpg", "tab\there.jpg",
                            "caf\u00e9.jpg"};
    EngineFixture f(names, copy ? RunMode::Copy : RunMode::InPlace);
    QStringList log;
    QCOMPARE(f.run(&log).Handled, names.size());
    QVERIFY(log.isEmpty());
    const UndoResult undo = UndoLastRun(f.runs);
    QCOMPARE(undo.Log, QStringList{"Undone: 4 of 4 files."});
    for (const QString& name : names)
        QCOMPARE(ReadAll(f.photos + name), Bytes(name));
    QCOMPARE(Files(f.photos).size(), names.size());
    QVERIFY(Files(f.out).isEmpty());
}

// A run kept by an earlier version, its paths in Base64 and its stamps in arrays, is undone.
void TestUndoJournal::journalOfTheFormerFormatIsUndone()
{
    EngineFixture f({"a.jpg"});
    QVERIFY(QFile::rename(f.photos + "a.jpg", f.photos + "T1.jpg"));
    QVERIFY(QDir().mkpath(f.runs));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(f.photos + "T1.jpg").constData(), &st), 0);
    const QByteArray stamp =
        "[\"" + QByteArray::number(quint64(st.st_dev)) + "\",\"" +
        QByteArray::number(quint64(st.st_ino)) + "\",\"" + QByteArray::number(qint64(st.st_size)) +
        "\",\"" + QByteArray::number(qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec) +
        "\"]";
    const auto path = [](const QString& p) {
        return "\"" + QFile::encodeName(p).toBase64() + "\"";
    };
    QByteArray journal;
    for (const QByteArray& line :
         {QByteArray("{\"files\":1,\"mode\":\"rename\",\"run\":\"0old-1\",\"started\":1}"),
          "{\"i\":0,\"from\":" + path(f.photos + "a.jpg") + ",\"source\":" + stamp +
              ",\"to\":" + path(f.photos + "T1.jpg") + "}",
          QByteArray("{\"done\":0}"), QByteArray("{\"end\":true}")}) {
        const qsizetype start = journal.size();
        journal += line;
        journalline::Seal(journal, start);
    }
    QVERIFY(testsupport::WriteFile(keptruns::FinishedPath(f.runs, "0old-1"), journal));

    const UndoResult undo = UndoLastRun(f.runs);
    QCOMPARE(undo.Log, QStringList{"Undone: 1 of 1 files."});
    QCOMPARE(Files(f.photos), QStringList{"a.jpg"});
}

QTEST_GUILESS_MAIN(TestUndoJournal)
#include "test_undojournal.moc"
