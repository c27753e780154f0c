#include "RenameCommand.h"

#include "Console.h"
#include "Interrupt.h"
#include "RenameJson.h"
#include "catalogue/FileInfo.h"
#include "catalogue/PathHelpers.h"
#include "catalogue/TreeListing.h"
#include "naming/CompanionNames.h"
#include "naming/OutputLines.h"
#include "naming/SchemeStore.h"
#include "naming/ShootingOrder.h"
#include "platform/DirSearch.h"
#include "platform/FileOps.h"
#include "platform/MemoryReuse.h"
#include "queue/Queueing.h"
#include "run/KeptRuns.h"
#include "run/RunEngine.h"

#include <QDir>
#include <QSettings>
#include <optional>

namespace cli {

namespace {

// A path as typed, made absolute against the current folder, so that the queue and the
// journal hold paths that mean the same file whatever folder the program later runs in.
QString Absolute(const QString& typed)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(typed));
}

struct Queued
{
    QVector<ListRow> Rows;
    QStringList Log;
    int LeftOut = 0; // files given more than once, and folders that could not be read
    QString Problem; // a PATH that is neither a file nor a folder
};

// The queue of the PATH arguments, in their order: each folder's pictures as the folder list
// shows them (all its photos and videos with --all-kinds, those of the folders below with
// --recursive), each file whatever its name; never anything in `outputFolder`'s own tree.
Queued QueueArguments(const CommandLine& line, const QString& outputFolder)
{
    Queued queued;
    QueuedFiles inQueue;
    // No type, size or date is shown here: none is looked up.
    FileInfo info(false);
    CompanionFolders companions;
    ListingOptions options;
    options.TypeNames = false;
    options.FileStatuses = false;
    options.Companions = line.Companions;
    options.Subfolders = line.Recursive;
    options.SkipFolder = outputFolder;
    for (const QString& typed : line.Paths) {
        const QString path = Absolute(typed);
        QVector<ListRow> files;
        if (platform::DirectoryExists(path)) {
            TreeListing listing =
                line.AllKinds ? ListTree(IncludeBackslash(path), QStringLiteral("*"),
                                         Kinds::PhotosAndVideos, options)
                              : ListTree(IncludeBackslash(path), PictureMask, Kinds::Any, options);
            // A folder that could not be read leaves its files out.
            queued.Log += listing.Log;
            queued.LeftOut += int(listing.Log.size());
            files = std::move(listing.Rows);
        } else if (platform::RegularFileExists(path)) {
            const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
            if (std::optional<ListRow> row =
                    LeadFileRow(path.left(slash + 1), path.mid(slash + 1),
                                line.Companions ? &companions : nullptr, info))
                files.append(*row);
        } else {
            queued.Problem = platform::FileExists(path)
                                 ? typed + QStringLiteral(" is neither a file nor a folder")
                                 : typed + QStringLiteral(" does not exist");
            return queued;
        }
        if (files.isEmpty()) {
            queued.Log.append(QStringLiteral("No pictures in ") + typed);
            continue;
        }
        QStringList duplicates;
        QVector<ListRow> added = RowsToQueue(inQueue, std::move(files), duplicates);
        // The first PATH's rows are the listing's own, taken, not copied.
        if (queued.Rows.isEmpty())
            queued.Rows = std::move(added);
        else
            queued.Rows += added;
        queued.Log += duplicates;
        queued.LeftOut += int(duplicates.size());
    }
    return queued;
}

// The scheme the command names: the defaults or the saved scheme, changed by the options.
std::optional<NamingScheme> SchemeOfLine(const CommandLine& line)
{
    if (line.SchemeName.isEmpty())
        return line.Scheme;
    QSettings settings(schemes::SettingsPath(), QSettings::IniFormat);
    const std::optional<NamingScheme> saved = schemes::Load(settings, line.SchemeName);
    if (!saved)
        return std::nullopt;
    return SchemeOver(*saved, line);
}

// The rows in the order their pictures were taken; no value when Ctrl+C stopped the reading.
std::optional<QVector<ListRow>> ByDate(const QVector<ListRow>& rows, qint64 clockOffset)
{
    QStringList paths;
    for (const ListRow& row : rows)
        paths.append(row.path());
    const std::optional<QVector<int>> order = ShootingOrder(
        paths, [](int) { return !Interrupted(); }, clockOffset);
    if (!order)
        return std::nullopt;
    QVector<ListRow> sorted;
    sorted.reserve(rows.size());
    for (int i : *order)
        sorted.append(rows.at(i));
    return sorted;
}

} // namespace

int RunRename(const CommandLine& typed)
{
    const std::optional<NamingScheme> scheme = SchemeOfLine(typed);
    if (!scheme)
        return BadUsage(QStringLiteral("no scheme named ") + typed.SchemeName +
                        QStringLiteral(" is saved"));
    CommandLine line = typed;
    line.Scheme = *scheme;
    if (const QString problem = PrefixProblem(line.Scheme.Prefix); !problem.isEmpty()) {
        PrintLog(problem);
        return ExitUsage;
    }
    QString outputFolder;
    if (!line.CopyTo.isEmpty()) {
        outputFolder = Absolute(line.CopyTo);
        if (!platform::DirectoryExists(outputFolder))
            return BadUsage(QStringLiteral("the folder ") + line.CopyTo +
                            QStringLiteral(" does not exist"));
        outputFolder = IncludeBackslash(outputFolder);
    }
    Queued queued = QueueArguments(line, outputFolder);
    if (!queued.Problem.isEmpty())
        return BadUsage(queued.Problem);
    CatchInterrupt();
    // What the listing and the queue worked with is freed: handed back, the lines built next
    // take fresh memory rather than raising the peak around what is left of it.
    platform::ReturnFreedMemory();
    for (const QString& logLine : queued.Log)
        PrintLog(logLine);

    // Taken, not shared: the rows put in shooting order replace them.
    QVector<ListRow> rows = std::move(queued.Rows);
    if (line.ByDate && !rows.isEmpty()) {
        std::optional<QVector<ListRow>> sorted = ByDate(rows, line.Scheme.ClockOffset);
        if (!sorted) {
            PrintLog(CancelledLine(0, int(rows.size())));
            return ExitInterrupted;
        }
        rows = std::move(*sorted);
    }
    std::optional<RenameJson> json;
    if (line.Json)
        json.emplace(rows, line.Scheme.AddDate, line.DryRun);
    // With --json, the counts end stdout however the run ends.
    const auto finish = [&](int status) {
        if (json)
            json->printCounts(queued.LeftOut);
        return status;
    };
    if (rows.isEmpty())
        return finish(ExitNotAll);
    const bool copyMode = !outputFolder.isEmpty();
    // A run keeps the stamps its plan needs from the files' reading; a dry run plans none.
    const OutputLines out = BuildOutputLines(
        rows, line.Scheme, copyMode, outputFolder, [](int) { return !Interrupted(); }, nullptr, {},
        !line.DryRun);
    if (json)
        json->setOutput(out);
    for (const QString& logLine : out.Log)
        PrintLog(logLine);
    for (qsizetype i = 0; i < out.FileDate.size(); ++i) {
        if (out.FileDate.at(i))
            PrintLog(QStringLiteral("File date used: ") % rows.at(i).Directory % rows.at(i).Name);
    }
    if (!out.Complete) {
        // No file was touched yet.
        PrintLog(CancelledLine(0, int(rows.size())));
        return finish(ExitInterrupted);
    }

    RunRequest request{rows,         line.Scheme, copyMode ? RunMode::Copy : RunMode::InPlace,
                       outputFolder, {},          keptruns::DefaultFolder(),
                       NewRunId(),   line.DryRun, false};
    int done = 0;
    RunReport report;
    report.Cancelled = Interrupted;
    report.EventsEveryMs = 0;
    report.Events = [&](const QVector<RowEvent>& events) {
        for (const RowEvent& e : events) {
            if (!e.LogLine.isEmpty())
                PrintLog(e.LogLine);
            done += e.Renamed || e.Copied;
            if (json)
                json->print(e);
            if (!json && (e.Renamed || e.Copied)) {
                const ListRow& lead = rows.at(e.Row);
                if (lead.Companions.isEmpty()) {
                    PrintDone(lead.Directory, lead.Name, out.Lines.folderAt(e.Row),
                              out.Lines.nameAt(e.Row));
                    continue;
                }
                const QStringList from = MemberPaths(lead);
                const QStringList to = MemberLines(lead, out.Lines.at(e.Row));
                for (qsizetype m = 0; m < from.size(); ++m)
                    PrintDone(from.at(m), {}, to.at(m));
            }
        }
    };
    const RunEnd end = ExecuteRun(request, out.Lines, out.DateMissing, report, out.Stamps);
    if (!end.JournalError.isEmpty()) {
        PrintLog(QStringLiteral("Cannot write the undo journal: ") + end.JournalError);
        return finish(ExitNotAll);
    }
    if (!end.StopError.isEmpty())
        PrintLog(end.StopError);
    if (end.Cancelled) {
        PrintLog(CancelledLine(end.Handled, end.Total));
        return finish(ExitInterrupted);
    }
    return finish(done == rows.size() && queued.LeftOut == 0 ? ExitDone : ExitNotAll);
}

} // namespace cli
