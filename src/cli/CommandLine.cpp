/*
 * Turns the program's arguments into a CommandLine and holds the usage text. ParseCommandLine
 * takes the command word, then passes the same Reader on to ReadRename or ReadUndo, which use up
 * the remaining arguments. A fault in the arguments is left as text in line.Problem and ends the
 * reading, so a caller has to look at Problem before it relies on the other fields. A naming
 * option stores its value in line.Scheme and a bit in line.Typed; SchemeOver later uses these bits
 * to lay just the typed values over a saved scheme.
 */
#include "CommandLine.h"

#include "naming/SchemeStore.h"

#include <QCoreApplication>
#include <optional>

namespace cli {

namespace {

// One option that takes a value, in its short or long spelling.
struct ValueOption
{
    // Empty for an option that has a long spelling alone. Reader::value tests for that first,
    // since an empty argument would otherwise equal the empty spelling and pass for the option.
    QString Short;
    QString Long;
};

class Reader
{
public:
    // Keeps a reference, not a copy: the list has to outlive the reader.
    explicit Reader(const QStringList& args) : args_(args) {}

    bool atEnd() const { return next_ >= args_.size(); }
    // Moves on by one argument and has no check of its own, so ask atEnd() first.
    QString take() { return args_.at(next_++); }

    // The value of `option` when `arg` is it ("-p X", "--prefix X" or "--prefix=X"); nothing
    // when `arg` is another option. A missing value sets `problem`.
    std::optional<QString> value(const QString& arg, const ValueOption& option, QString& problem)
    {
        // Cuts at the first equals sign after the option's name, so "--prefix=a=b" gives "a=b" and
        // "--prefix=" gives an empty text without a problem. The short spelling has no such form.
        if (arg.startsWith(option.Long + QLatin1Char('=')))
            return arg.mid(option.Long.size() + 1);
        if (arg != option.Long && (option.Short.isEmpty() || arg != option.Short))
            return std::nullopt;
        // Only the end of the arguments counts as a missing value. Whatever comes next is taken as
        // it stands, even with a leading dash, which is what lets "--clock-offset -1:00" work; by
        // the same rule "-p -d" makes "-d" the prefix.
        if (atEnd()) {
            problem = arg + QStringLiteral(" needs a value");
            // An empty text, not nullopt: with nullopt the caller would try its other branches and
            // end by replacing this problem with one about an unknown option.
            return QString();
        }
        return take();
    }

private:
    const QStringList& args_;
    qsizetype next_ = 0;
};

// A whole number from `low` to `high`, or the problem with `text`.
qint32 Number(const QString& option, const QString& text, qint32 low, qint32 high, QString& problem)
{
    bool ok = false;
    // ok turns false for an empty text, for "3x" and for a number too large for an int.
    const int n = text.toInt(&ok);
    if (!ok || n < low || n > high)
        problem = option + QStringLiteral(" must be a whole number from ") + QString::number(low) +
                  QStringLiteral(" to ") + QString::number(high) + QStringLiteral(", not ") + text;
    // Returned even when it is out of range, so the number means something only while `problem` is
    // empty.
    return n;
}

bool IsOption(const QString& arg)
{
    // A lone "-" is no option, so rename takes it for a path.
    return arg.size() > 1 && arg.startsWith(QLatin1Char('-'));
}

bool IsDryRun(const QString& arg)
{
    return arg == QLatin1String("-n") || arg == QLatin1String("--dry-run");
}

bool IsJson(const QString& arg)
{
    return arg == QLatin1String("--json");
}

// Options and paths may come in any order. Each argument runs down the chain below, flags first,
// then the options with a value; a call of in.value() that does not match takes nothing from the
// reader, so the next branch can try the same argument. The checks after the loop add a problem
// only when the loop left none.
void ReadRename(Reader& in, CommandLine& line)
{
    bool dash = false;
    bool underscore = false;
    bool optionsEnd = false;
    while (!in.atEnd() && line.Problem.isEmpty()) {
        const QString arg = in.take();
        // Once "--" has been seen everything is a path: "rename -- -d" queues a file named "-d",
        // and a second "--" is a path too.
        if (optionsEnd || !IsOption(arg)) {
            // Kept as typed, empty ones included; the last check of this function looks for those.
            line.Paths.append(arg);
            continue;
        }
        if (arg == QLatin1String("--")) {
            optionsEnd = true;
        } else if (arg == QLatin1String("-d") || arg == QLatin1String("--date")) {
            line.Scheme.AddDate = true;
            line.Typed |= TypedDate;
        } else if (arg == QLatin1String("-t") || arg == QLatin1String("--time")) {
            line.Scheme.AddTime = true;
            line.Typed |= TypedTime;
        } else if (arg == QLatin1String("--camera")) {
            line.Scheme.AddCamera = true;
            line.Typed |= TypedCamera;
        } else if (arg == QLatin1String("--keep-name")) {
            line.Scheme.KeepName = true;
            line.Typed |= TypedKeepName;
        } else if (arg == QLatin1String("--by-date")) {
            line.ByDate = true;
        } else if (IsDryRun(arg)) {
            line.DryRun = true;
        } else if (IsJson(arg)) {
            line.Json = true;
        } else if (arg == QLatin1String("-a") || arg == QLatin1String("--all-kinds")) {
            line.AllKinds = true;
        } else if (arg == QLatin1String("--companions")) {
            line.Companions = true;
        } else if (arg == QLatin1String("-r") || arg == QLatin1String("--recursive")) {
            line.Recursive = true;
        } else if (auto v = in.value(arg, {"-p", "--prefix"}, line.Problem)) {
            // May be empty on purpose: "--prefix=" still sets the bit below, so it clears the
            // prefix of a saved scheme.
            line.Scheme.Prefix = *v;
            line.Typed |= TypedPrefix;
        } else if (auto v = in.value(arg, {"-s", "--separator"}, line.Problem)) {
            // Both flags are set anew each time, so of several --separator options the last one
            // counts.
            dash = *v == QLatin1String("-");
            underscore = *v == QLatin1String("_");
            // A missing value arrives here as an empty text with its problem already set; looking
            // at Problem first keeps that message from being replaced.
            if (!dash && !underscore && line.Problem.isEmpty())
                line.Problem = QStringLiteral("--separator must be - or _, not ") + *v;
            line.Typed |= TypedSeparator;
        } else if (auto v = in.value(arg, {{}, "--start"}, line.Problem)) {
            line.Scheme.Start = Number("--start", *v, 1, 1000, line.Problem);
            // The bit tells a typed value from a default one: "--start 1" has to replace a saved
            // start of 100, though 1 is also what applies when nothing is given.
            line.Typed |= TypedStart;
        } else if (auto v = in.value(arg, {{}, "--step"}, line.Problem)) {
            line.Scheme.Increment = Number("--step", *v, 1, 1000, line.Problem);
            line.Typed |= TypedStep;
        } else if (auto v = in.value(arg, {{}, "--digits"}, line.Problem)) {
            line.Scheme.Digits = Number("--digits", *v, 1, 5, line.Problem);
            line.Typed |= TypedDigits;
        } else if (auto v = in.value(arg, {{}, "--count"}, line.Problem)) {
            const std::optional<CountMode> mode = CountModeOfWord(*v);
            if (!mode && line.Problem.isEmpty())
                line.Problem = QStringLiteral("--count must be run, day or folder, not ") + *v;
            // For an unknown word Run merely fills the field, as the problem already set ends the
            // loop; the 0 for a bad clock offset below does the same.
            line.Scheme.Count = mode.value_or(CountMode::Run);
            line.Typed |= TypedCount;
        } else if (auto v = in.value(arg, {{}, "--clock-offset"}, line.Problem)) {
            const std::optional<qint64> offset = ParseClockOffset(*v);
            if (!offset && line.Problem.isEmpty())
                line.Problem = QStringLiteral("--clock-offset must be ") +
                               QString::fromUtf16(ClockOffsetForm) + QStringLiteral(", not ") + *v;
            line.Scheme.ClockOffset = offset.value_or(0);
            line.Typed |= TypedClockOffset;
        } else if (auto v = in.value(arg, {{}, "--scheme"}, line.Problem)) {
            line.SchemeName = *v;
            // value() lets "--scheme=" through as an empty text without a problem, so the empty
            // name is caught here; --copy-to has the same check.
            if (v->isEmpty() && line.Problem.isEmpty())
                line.Problem = QStringLiteral("--scheme needs a name");
        } else if (auto v = in.value(arg, {"-o", "--copy-to"}, line.Problem)) {
            line.CopyTo = *v;
            if (v->isEmpty() && line.Problem.isEmpty())
                line.Problem = QStringLiteral("--copy-to needs a folder");
        } else {
            // Joined short options end here as well: "-dt" equals none of the spellings above, so
            // it has to be typed as "-d -t".
            line.Problem = QStringLiteral("unknown option ") + arg;
        }
    }
    // Done once after the loop, from the last separator read. It also runs when none was typed;
    // SchemeOver then leaves the saved separator alone because TypedSeparator is not set.
    line.Scheme.Sep = SchemeSeparator(dash, underscore);
    if (line.Problem.isEmpty() && line.Paths.isEmpty())
        line.Problem = QStringLiteral("no PATH given");
    // An unset variable in a script gives an empty one, which would mean the current folder.
    if (line.Problem.isEmpty() && line.Paths.contains(QString()))
        line.Problem = QStringLiteral("a PATH is empty");
}

// Undo takes no paths, so every argument it does not know is a problem, "--" included; whether it
// looks like an option decides only the wording.
void ReadUndo(Reader& in, CommandLine& line)
{
    while (!in.atEnd() && line.Problem.isEmpty()) {
        const QString arg = in.take();
        if (IsDryRun(arg))
            line.DryRun = true;
        else if (IsJson(arg))
            line.Json = true;
        else if (arg == QLatin1String("--list"))
            line.ListRuns = true;
        else if (auto v = in.value(arg, {{}, "--run"}, line.Problem))
            line.RunId = *v;
        else if (IsOption(arg))
            line.Problem = QStringLiteral("unknown option ") + arg;
        else
            line.Problem = QStringLiteral("unexpected argument ") + arg;
    }
    // Checked after the loop so that the order does not matter: "--json --list" is refused just as
    // "--list --json" is.
    if (line.Problem.isEmpty() && line.ListRuns &&
        (line.DryRun || line.Json || !line.RunId.isEmpty()))
        line.Problem = QStringLiteral("--list takes no other option");
}

} // namespace

// Starts from a copy of the saved scheme and replaces the fields whose bit is set in line.Typed.
// With a saved prefix "Trip" and 4 digits, "--digits 2" gives the prefix "Trip" and 2 digits.
NamingScheme SchemeOver(const NamingScheme& saved, const CommandLine& line)
{
    NamingScheme scheme = saved;
    const NamingScheme& typed = line.Scheme;
    // `member` is a pointer to a field, generic because the fields differ in type. A new naming
    // option needs its bit, a branch in ReadRename and a call here; without the call its typed
    // value would be lost over a saved scheme.
    const auto set = [&](unsigned part, auto member) {
        if (line.Typed & part)
            scheme.*member = typed.*member;
    };
    set(TypedPrefix, &NamingScheme::Prefix);
    set(TypedSeparator, &NamingScheme::Sep);
    set(TypedDate, &NamingScheme::AddDate);
    set(TypedStart, &NamingScheme::Start);
    set(TypedStep, &NamingScheme::Increment);
    set(TypedDigits, &NamingScheme::Digits);
    set(TypedTime, &NamingScheme::AddTime);
    set(TypedCamera, &NamingScheme::AddCamera);
    set(TypedKeepName, &NamingScheme::KeepName);
    set(TypedCount, &NamingScheme::Count);
    set(TypedClockOffset, &NamingScheme::ClockOffset);
    return scheme;
}

// The list begins with the command word, so the program's own name must not be in it. An empty
// list or an unknown word returns the line with What as CommandLine sets it and no Problem, which
// leaves the caller to tell these cases by What.
CommandLine ParseCommandLine(const QStringList& args)
{
    CommandLine line;
    if (args.isEmpty())
        return line;
    Reader in(args);
    const QString command = in.take();
    if (command == QLatin1String("--version"))
        line.What = Command::Version;
    else if (command == QLatin1String("--help"))
        line.What = Command::Help;
    else if (command == QLatin1String("rename"))
        line.What = Command::Rename;
    else if (command == QLatin1String("undo"))
        line.What = Command::Undo;
    else
        return line;

    // What stays set when the reading fails, so "rename" without a path gives Command::Rename
    // together with a Problem. Version and help take nothing more, and the first extra argument is
    // named.
    if (line.What == Command::Rename)
        ReadRename(in, line);
    else if (line.What == Command::Undo)
        ReadUndo(in, line);
    else if (!in.atEnd())
        line.Problem = QStringLiteral("unexpected argument ") + in.take();
    return line;
}

// The whole English text is the key under which its translation is looked up, so any change to it,
// even of a space, loses the translation until that is updated too; without one the English text
// is returned. The ranges and words here repeat those ReadRename checks, such as 1 to 5 for
// --digits, and have to change with them. The text ends without a line feed.
QString UsageText()
{
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: quentora                  start the desktop program\n"
        "       quentora --version        print the version\n"
        "       quentora --help           print this text\n"
        "       quentora rename [options] PATH...\n"
        "       quentora undo [-n] [--run ID] [--json]\n"
        "                                 undo the last run that has files left to undo, the\n"
        "                                 window's or this one's; again, the run before it\n"
        "                                 (-n: only say what it would do; --run: that run)\n"
        "       quentora undo --list      list the kept runs, the newest first\n"
        "\n"
        "rename queues each PATH in turn: a file, whatever its name, or a folder whose pictures\n"
        "(*.j*g, or with --all-kinds every photo and video, regular files not hidden, in the\n"
        "folder list's order). A file given twice is queued once. Each file is renamed in its\n"
        "own folder, or copied into a folder with --copy-to; no file is ever replaced.\n"
        "\n"
        "  -p, --prefix TEXT       the prefix of every new name\n"
        "  -d, --date              add the date the picture was taken, else the file's last\n"
        "                          write, and name each file so dated on stderr\n"
        "  -t, --time              add the time the picture was taken, HHMMSS, after the date\n"
        "  -s, --separator - | _   put this character after the prefix, the date and the time,\n"
        "                          and before the camera and the old name\n"
        "      --start N           the first number, 1 to 1000 (default 1)\n"
        "      --step N            the increment, 1 to 1000 (default 1)\n"
        "      --digits N          the least number of digits, 1 to 5 (default 1)\n"
        "      --count run|day|folder\n"
        "                          number the files through the run (default), or each day\n"
        "                          or each folder from the first number anew\n"
        "      --camera            add the camera's model after the number\n"
        "      --keep-name         add the old name, without its extension, last\n"
        "      --clock-offset +H:MM|-H:MM\n"
        "                          add this to every capture time (not to file times) before\n"
        "                          the date, the time and --by-date use it\n"
        "      --by-date           take the files in the order they were taken\n"
        "      --scheme NAME       start from the scheme saved as NAME in the window; the\n"
        "                          naming options given change it\n"
        "  -o, --copy-to FOLDER    copy into FOLDER instead of renaming in place\n"
        "  -n, --dry-run           plan and check only; touch nothing\n"
        "      --json              write stdout as JSON lines, one object per file, then the\n"
        "                          counts (see below)\n"
        "  -a, --all-kinds         take from folders every photo and video: JPEG, TIFF, RAW\n"
        "                          (dng nef nrw arw srf sr2 cr2 cr3 orf pef rw2 srw raf erf\n"
        "                          3fr iiq mos), HEIC/HEIF/AVIF, PNG, WebP, MOV/MP4/M4V/3GP\n"
        "      --companions        keep pairs and sidecars together: files whose names differ\n"
        "                          only in the extension, and sidecars named after one of them\n"
        "                          (IMG_1.CR2.xmp), take one new name, each its own extension\n"
        "  -r, --recursive         take from folders also the files of every folder below,\n"
        "                          not hidden ones nor those reached through a link\n"
        "\n"
        "stdout: one line per file renamed or copied (or that would be), its path, a tab and\n"
        "its new path. In names, \\\\ stands for a backslash, \\t a tab, \\n a line feed, \\r a\n"
        "carriage return, \\uHHHH any other control character or a line or paragraph\n"
        "separator, and \\xHH a byte that is no UTF-8 (HHHH and HH in hexadecimal).\n"
        "stderr: the error log's lines, written the same way, and with --date or --time\n"
        "\"File date used: \" and the path of each file that gave no capture date.\n"
        "--json: one object per file the run dealt with, {\"from\", \"to\", "
        "\"date_source\":\n"
        "\"capture\", \"file\" or null, \"status\": \"renamed\", \"copied\", "
        "\"planned\" (dry run),\n"
        "\"refused\" or \"failed\", \"reason\": its error log line or null}, then "
        "{\"counts\": {...}}.\n"
        "A path that is not valid UTF-8 also comes as \"from_raw\"/\"to_raw\", its bytes in "
        "base64.\n"
        "undo --json: one object per file, {\"path\", \"original\", \"status\": "
        "\"undone\",\n"
        "\"planned\" (dry run), \"already_undone\" or \"skipped\", \"reason\"}, then the "
        "counts.\n"
        "\n"
        "Example: with -p Trip -s _ -d -t --camera --keep-name, IMG_0001.JPG, taken with a\n"
        "Canon EOS R5 at 10:15:00 on 28 June 2009, becomes\n"
        "Trip_20090628_101500_1_Canon EOS R5_IMG_0001.JPG.\n"
        "\n"
        "undo --list: one line per kept run (the last 50), the newest first: its id, when it\n"
        "started, rename or copy, the files it renamed or copied, those still to undo, and its\n"
        "folder, separated by tabs.\n"
        "\n"
        "Exit status: 0 every file done, 1 some file refused, failed or skipped (a file given\n"
        "twice or a folder that cannot be read included), no picture found at all, or stdout\n"
        "closed before the end (the run goes on), 2 bad usage, 130 stopped by Ctrl+C (after the\n"
        "file in hand; the run can be undone).");
}

} // namespace cli
