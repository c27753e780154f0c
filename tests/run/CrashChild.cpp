// A run or an undo that a test kills part-way. "rename|copy FOLDER OUT N [pairs|named]" renames
// or copies every picture of FOLDER through the engine (with "pairs", their companions with them;
// with "named", copies go through named temporary files, as where no unnamed file can be made);
// "undo N" undoes the last run. Either holds just before its N-th rename (a copy's placement
// included), saying so on stdout, until it is killed.
#include "catalogue/TreeListing.h"
#include "naming/OutputLines.h"
#include "platform/FileOps.h"
#include "platform/OpenFileLimit.h"
#include "queue/Queueing.h"
#include "run/KeptRuns.h"
#include "run/RunEngine.h"
#include "run/Undo.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

void HoldAt(int holdAt)
{
    platform::faults::SetBeforeRename([holdAt, calls = 0](const QString&, const QString&) mutable {
        if (++calls != holdAt)
            return;
        std::puts("holding");
        std::fflush(stdout);
        std::getchar(); // never answered: the test kills the process here
    });
}

} // namespace

int main(int argc, char* argv[])
{
    // As the program does, so that a batch's copies may all stay open with no name.
    platform::RaiseOpenFileLimit();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == "undo") {
        HoldAt(args.at(2).toInt());
        const UndoResult undo = UndoLastRun(keptruns::DefaultFolder());
        return undo.Undone == undo.Total ? 0 : 1;
    }
    const QString extra = args.size() == 6 ? args.at(5) : QString();
    if (args.size() != 5 && extra != "pairs" && extra != "named")
        return 2;
    ListingOptions options;
    options.Companions = extra == "pairs";
    platform::faults::SetUnnamedFilesUnsupported(extra == "named");
    RunRequest request;
    request.Mode = args.at(1) == "copy" ? RunMode::Copy : RunMode::InPlace;
    QStringList log;
    request.Rows = RowsToQueue(
        {}, ListTree(args.at(2), QStringLiteral("*.j*g"), Kinds::Any, options).Rows, log);
    request.OutputFolder = args.at(3);
    request.Scheme.Prefix = QStringLiteral("T");
    request.JournalFolder = keptruns::DefaultFolder();
    request.RunId = QStringLiteral("killed");
    HoldAt(args.at(4).toInt());
    const OutputLines out = BuildOutputLines(request.Rows, request.Scheme,
                                             request.Mode == RunMode::Copy, request.OutputFolder);
    return ExecuteRun(request, out.Lines, out.DateMissing, {}).Handled == request.Rows.size() ? 0
                                                                                              : 1;
}
