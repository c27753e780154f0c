#pragma once

#include "naming/NamingScheme.h"

#include <QStringList>

namespace cli {

enum class Command
{
    Window, // no command of ours: the desktop program starts
    Version,
    Help,
    Rename,
    Undo
};

// What the arguments ask for, read without looking at the file system.
struct CommandLine
{
    Command What = Command::Window;
    NamingScheme Scheme;
    QString CopyTo; // empty: rename in place
    bool DryRun = false;
    bool AllKinds = false; // a folder gives all its photos and videos, not its *.j*g files
    bool Json = false;     // stdout: one JSON object per file, then the counts
    bool ListRuns = false; // undo --list
    QString RunId;         // undo --run ID
    QStringList Paths;
    QString Problem; // bad usage: what is wrong; empty when nothing is
};

// Reads the arguments that follow the program's name. Only our subcommands and options choose
// the command line; anything else, Qt's own options included, is left to the window.
[[nodiscard]] CommandLine ParseCommandLine(const QStringList& args);

// The text of --help.
[[nodiscard]] QString UsageText();

} // namespace cli
