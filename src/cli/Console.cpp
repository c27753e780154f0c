#include "Console.h"

#include "catalogue/EscapedForDisplay.h"
#include "run/TranslatedLine.h"

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace cli {

namespace {

// The first error writing to stdout, 0 while there was none.
int stdoutError = 0;

void Print(std::FILE* stream, const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    errno = 0;
    const bool written =
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size()) &&
        std::fflush(stream) == 0;
    if (!written && stream == stdout && stdoutError == 0)
        stdoutError = errno != 0 ? errno : EIO;
}

} // namespace

void KeepGoingWhenStdoutCloses()
{
    std::signal(SIGPIPE, SIG_IGN);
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
    Print(stdout, text);
}

void PrintLog(const QString& line)
{
    // Read by a person: in the user's language, unlike stdout.
    Print(stderr, EscapedForConsole(TranslatedLine(line)));
}

void PrintDone(const QString& source, const QString& target)
{
    Print(stdout, EscapedForConsole(source) + QLatin1Char('\t') + EscapedForConsole(target));
}

int BadUsage(const QString& problem)
{
    PrintLog(QStringLiteral("quentora: ") + problem + QStringLiteral("; see quentora --help"));
    return ExitUsage;
}

} // namespace cli
