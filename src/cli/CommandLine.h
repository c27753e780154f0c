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

// The parts of the naming scheme an option sets, so that they win over a saved scheme's.
enum Typed : unsigned
{
    TypedPrefix = 1u << 0,
    TypedSeparator = 1u << 1,
    TypedDate = 1u << 2,
    TypedStart = 1u << 3,
    TypedStep = 1u << 4,
    TypedDigits = 1u << 5,
    TypedTime = 1u << 6,
    TypedCamera = 1u << 7,
    TypedKeepName = 1u << 8,
    TypedCount = 1u << 9,
    TypedClockOffset = 1u << 10
};

// What the arguments ask for, read without looking at the file system.
struct CommandLine
{
    Command What = Command::Window;
    NamingScheme Scheme; // the defaults, changed by the options given
    unsigned Typed = 0;  // the Typed parts that an option set
    QString SchemeName;  // --scheme: the saved scheme the options change
    bool ByDate = false; // the files in the order they were taken
    QString CopyTo;      // empty: rename in place
    bool DryRun = false;
    bool AllKinds = false;   // a folder gives all its photos and videos, not its *.j*g files
    bool Companions = false; // a pair and its sidecars are renamed together
    bool Recursive = false;  // a folder gives also the files of the folders below it
    bool Json = false;       // stdout: one JSON object per file, then the counts
    bool ListRuns = false;   // undo --list
    QString RunId;           // undo --run ID
    QStringList Paths;
    QString Problem; // bad usage: what is wrong; empty when nothing is
};

// Reads the arguments that follow the program's name. Only our subcommands and options choose
// the command line; anything else, Qt's own options included, is left to the window.
[[nodiscard]] CommandLine ParseCommandLine(const QStringList& args);

// `saved`, each part that an option of `line` set taken from the line instead.
[[nodiscard]] NamingScheme SchemeOver(const NamingScheme& saved, const CommandLine& line);

// The text of --help.
[[nodiscard]] QString UsageText();

} // namespace cli
