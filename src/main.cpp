/*
 * Applies the process-wide settings, then lets the parsed command line choose between the window
 * library and a command run under a QCoreApplication.
 */
#include "cli/CommandLineMain.h"
#include "platform/MemoryReuse.h"
#include "platform/OpenFileLimit.h"
#include "platform/TimeZone.h"
#include "platform/Translations.h"
#include "platform/WindowLibrary.h"

#include <QCoreApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    platform::KeepLargeBuffersForReuse();
    platform::AllocateFromOneHeap();
    platform::ReadTimeZoneOnce();
    platform::RaiseOpenFileLimit();
    // Chosen before any application object exists: the command line needs no display.
    const cli::CommandLine line = cli::ParseCommandLine(cli::Arguments(argc, argv));
    if (line.What == cli::Command::Window)
        return platform::RunWindowLibrary(argc, argv);
    // Reached only when no window was asked for; it lives until RunCommand has returned.
    QCoreApplication app(argc, argv);
    platform::LoadTranslations(QLocale());
    return cli::RunCommand(line);
}
