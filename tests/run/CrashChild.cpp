// A run that a test kills part-way: renames or copies every picture of a folder through the
// engine, and holds just before the placement of the file numbered by the third argument,
// saying so on stdout, until it is killed.
#include "catalogue/Listing.h"
#include "naming/OutputLines.h"
#include "platform/FileOps.h"
#include "queue/Queueing.h"
#include "run/KeptRuns.h"
#include "run/RunEngine.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    RunRequest request;
    request.Mode = args.at(1) == "copy" ? RunMode::Copy : RunMode::InPlace;
    QStringList log;
    request.Rows = RowsToQueue({}, ListFolderRows(args.at(2), QStringLiteral("*.j*g")), log);
    request.OutputFolder = args.at(3);
    request.Scheme.Prefix = QStringLiteral("T");
    request.JournalFolder = keptruns::DefaultFolder();
    request.RunId = QStringLiteral("killed");
    const int holdAt = args.at(4).toInt();
    platform::faults::SetBeforeRename([holdAt, calls = 0](const QString&, const QString&) mutable {
        if (++calls != holdAt)
            return;
        std::puts("holding");
        std::fflush(stdout);
        std::getchar(); // never answered: the test kills the process here
    });
    const OutputLines out = BuildOutputLines(request.Rows, request.Scheme,
                                             request.Mode == RunMode::Copy, request.OutputFolder);
    return ExecuteRun(request, out.Lines, out.DateMissing, {}).Handled == request.Rows.size() ? 0
                                                                                              : 1;
}
