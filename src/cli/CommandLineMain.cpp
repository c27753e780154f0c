/*
 * Decodes the arguments and dispatches the parsed command, its output buffered around the whole
 * run so that a failed stdout can still change the exit status.
 */
#include "CommandLineMain.h"

#include "Console.h"
#include "RenameCommand.h"
#include "UndoCommand.h"
#include "platform/PathCodec.h"

namespace cli {

QStringList Arguments(int argc, char* argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(platform::DecodePath(argv[i]));
    return args;
}

namespace {

int Run(const CommandLine& line)
{
    // Checked before What, so a line with bad usage runs no command.
    if (!line.Problem.isEmpty())
        return BadUsage(line.Problem);
    switch (line.What) {
    case Command::Version:
        PrintOut(QStringLiteral("Quentora " QUENTORA_VERSION));
        return ExitDone;
    case Command::Help:
        PrintOut(UsageText());
        return ExitDone;
    case Command::Rename:
        return RunRename(line);
    case Command::Undo:
        return RunUndo(line);
    case Command::Window:
        break;
    }
    return ExitUsage;
}

} // namespace

int RunCommand(const CommandLine& line)
{
    KeepGoingWhenStdoutCloses();
    // Must precede the first print: setvbuf works only on an unused stream.
    BufferOutput();
    const int status = Run(line);
    FlushOutput();
    // Asked after the flush, as buffered lines may fail only then.
    const QString problem = StdoutProblem();
    if (problem.isEmpty())
        return status;
    PrintLog(problem);
    // The problem's own line may still sit in stderr's buffer.
    FlushOutput();
    // A script must not take lost lines for all done.
    return status == ExitDone ? ExitNotAll : status;
}

} // namespace cli
