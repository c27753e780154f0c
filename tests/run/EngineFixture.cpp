/*
 * Builds a small run on disk and puts it through the engine without a window. The constructor
 * writes the pictures and fills the request, lines() works out the expected output paths, and
 * run() hands both to ExecuteRun with callbacks that count progress, cancel and collect the log.
 * The free functions read back what the run left behind.
 */
#include "EngineFixture.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>

// The paths are set by default member initialisers that use dir, so dir must stay declared before
// them. The state folder is only named here, not created.
EngineFixture::EngineFixture(const QStringList& names, RunMode mode)
{
    QDir().mkdir(photos);
    QDir().mkdir(out);
    for (const QString& name : names) {
        testsupport::WriteFile(photos + name, Bytes(name));
        request.Rows.append(testsupport::QueuedFile(photos, name));
    }
    request.Scheme.Prefix = "T";
    request.Mode = mode;
    request.OutputFolder = out;
    request.JournalFolder = runs;
}

QStringList EngineFixture::lines() const
{
    QStringList lines;
    // Row i gets the number Start + i * Increment: with a start of 1 and a step of 1, the third
    // row becomes T3.jpg. The ending is .jpg whatever the source's was.
    for (int i = 0; i < request.Rows.size(); ++i)
        lines.append((request.Mode == RunMode::Copy ? out : request.Rows.at(i).Directory) +
                     request.Scheme.Prefix +
                     QString::number(request.Scheme.Start + i * request.Scheme.Increment) + ".jpg");
    return lines;
}

RunEnd EngineFixture::run(QStringList* log, int cancelAfter, QStringList lines)
{
    // The parameter hides the method of the same name, hence this->. An empty list means the
    // default lines, so a run over no lines cannot be asked for this way.
    if (lines.isEmpty())
        lines = this->lines();
    request.RunId = NewRunId();
    int done = 0;
    RunReport report;
    // Progress stores the number of rows handled and Cancelled compares it: with cancelAfter 2 it
    // answers true once two are reported, with 0 from the start, and with -1 not at all. The
    // callbacks hold references to locals and must not outlive this call.
    report.Cancelled = [&] { return cancelAfter >= 0 && done >= cancelAfter; };
    report.Progress = [&](int n, int) { done = n; };
    report.Events = [&](const QVector<RowEvent>& events) {
        for (const RowEvent& e : events)
            if (log && !e.LogLine.isEmpty())
                log->append(e.LogLine);
    };
    // Each line as the output list holds it: its row's folder and the rest, unless it lies
    // elsewhere.
    PathList held;
    for (int i = 0; i < lines.size(); ++i) {
        const QString folder = request.Mode == RunMode::Copy ? out : request.Rows.at(i).Directory;
        if (lines.at(i).startsWith(folder))
            held.append(folder, lines.at(i).mid(folder.size()));
        else
            held.append(testsupport::PathsOf({lines.at(i)}), 1);
    }
    return ExecuteRun(request, held, QVector<bool>(request.Rows.size(), false), report);
}

QStringList EngineFixture::journals() const
{
    return QDir(runs).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The content comes from the original name, so a test can tell which picture ended up under a new
// name.
QByteArray Bytes(const QString& name)
{
    return "picture " + name.toUtf8();
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Files(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
