#pragma once

#include <QString>

namespace cli {

// Exit statuses of the command line.
enum Exit
{
    ExitDone = 0,
    ExitNotAll = 1, // a file was refused, failed or skipped
    ExitUsage = 2,
    ExitInterrupted = 130
};

// Writes `text` and a line break to stdout, so a reader sees each file as it is done: at once to
// a terminal, else within a few hundredths of a second, lines close together in one write.
void PrintOut(const QString& text);
// Writes one line of the error log to stderr, escaped as stdout is.
void PrintLog(const QString& line);
// Writes the two paths of one file done: the source, a tab and the new path, each escaped,
// so that no name can break the line. Each path comes as its folder (ending with the
// separator) and its name, or whole as the folder with no name.
void PrintDone(QStringView sourceFolder, QStringView sourceName, QStringView targetFolder,
               QStringView targetName = {});

// From now on a write to a closed stdout fails instead of ending the program, so that the work
// in hand goes on to its end.
void KeepGoingWhenStdoutCloses();
// Buffers stdout and stderr as PrintOut says; before anything is written.
void BufferOutput();
// Writes out what stdout and stderr hold; before the program ends.
void FlushOutput();
// What went wrong writing to stdout, as a line for stderr; empty when nothing did.
[[nodiscard]] QString StdoutProblem();

// Says on stderr what is wrong with the command line, and returns ExitUsage.
int BadUsage(const QString& problem);

} // namespace cli
