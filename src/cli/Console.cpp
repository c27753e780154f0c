#include "Console.h"

#include "catalogue/EscapedForDisplay.h"
#include "platform/PathCodec.h"
#include "run/TranslatedLine.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {

namespace {

// The first error writing to stdout, 0 while there was none.
int stdoutError = 0;

using Clock = std::chrono::steady_clock;

// A reader sees each line this soon at the latest; lines coming faster share a write.
constexpr auto FlushEvery = std::chrono::milliseconds(50);

// How each of stdout and stderr is written: line by line to a terminal, else buffered and
// flushed every FlushEvery.
struct Output
{
    bool lineByLine = true;
    Clock::time_point flushed;
};
Output out, err;
// Both go to one file that is no terminal: stderr's lines go through stdout's buffer, so that
// the two keep their order without a write for each line.
bool oneBuffer = false;

bool SameFile(int a, int b)
{
    struct stat sa, sb;
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

void NoteError(std::FILE* stream)
{
    if (stream == stdout && stdoutError == 0)
        stdoutError = errno != 0 ? errno : EIO;
}

void Flush(std::FILE* stream, Output& output)
{
    errno = 0;
    if (std::fflush(stream) != 0)
        NoteError(stream);
    output.flushed = Clock::now();
}

// A piece of a line: shown as EscapedForConsole shows it, or written as it is.
struct Piece
{
    QStringView Text;
    bool Escaped = true;
};

// The pieces of a line in UTF-8, then its end, in one piece: kept from line to line, so that
// the plain ASCII of most lines is copied in without a buffer of its own.
const QByteArray& LineBytes(std::initializer_list<Piece> pieces)
{
    static QByteArray bytes;
    bytes.resize(0);
    for (const Piece& piece : pieces) {
        const QStringView text = piece.Text;
        // A path's folder ends with its separator, so that its name is escaped alone as it
        // would be in the whole path.
        const bool plain = piece.Escaped ? ShownAsIs(text) : platform::IsPlainAscii(text);
        if (!plain) {
            bytes +=
                (piece.Escaped ? EscapedForConsole(text.toString()) : text.toString()).toUtf8();
            continue;
        }
        const qsizetype at = bytes.size();
        bytes.resize(at + text.size());
        std::transform(text.cbegin(), text.cend(), bytes.begin() + at,
                       [](QChar c) { return char(c.unicode()); });
    }
    bytes += '\n';
    return bytes;
}

void Print(std::FILE* stream, std::initializer_list<Piece> pieces)
{
    if (oneBuffer)
        stream = stdout;
    Output& output = stream == stdout ? out : err;
    const QByteArray& bytes = LineBytes(pieces);
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) != size_t(bytes.size()))
        NoteError(stream);
    if (output.lineByLine || Clock::now() - output.flushed >= FlushEvery)
        Flush(stream, output);
}

} // namespace

void KeepGoingWhenStdoutCloses()
{
    std::signal(SIGPIPE, SIG_IGN);
}

void BufferOutput()
{
    out.lineByLine = ::isatty(STDOUT_FILENO);
    err.lineByLine = ::isatty(STDERR_FILENO);
    // A terminal's lines go out one by one, in order, anyway.
    oneBuffer = !out.lineByLine && !err.lineByLine && SameFile(STDOUT_FILENO, STDERR_FILENO);
    static char outBuffer[64 * 1024], errBuffer[64 * 1024];
    std::setvbuf(stdout, outBuffer, _IOFBF, sizeof outBuffer);
    std::setvbuf(stderr, errBuffer, _IOFBF, sizeof errBuffer);
    out.flushed = err.flushed = Clock::now();
}

void FlushOutput()
{
    Flush(stdout, out);
    Flush(stderr, err);
}

QString StdoutProblem()
{
    if (stdoutError == 0)
        return {};
    const QString what = stdoutError == EPIPE ? QStringLiteral("stdout was closed")
                                              : QStringLiteral("Cannot write to stdout: ") +
                                                    qt_error_string(stdoutError);
    return what + QStringLiteral("; the lines written after that are lost.");
}

void PrintOut(const QString& text)
{
    Print(stdout, {{text, false}});
}

void PrintLog(const QString& line)
{
    // Read by a person: in the user's language, unlike stdout.
    Print(stderr, {{TranslatedLine(line)}});
}

void PrintDone(QStringView sourceFolder, QStringView sourceName, QStringView targetFolder,
               QStringView targetName)
{
    Print(stdout, {{sourceFolder}, {sourceName}, {u"\t", false}, {targetFolder}, {targetName}});
}

int BadUsage(const QString& problem)
{
    PrintLog(QStringLiteral("quentora: ") + problem + QStringLiteral("; see quentora --help"));
    return ExitUsage;
}

} // namespace cli
