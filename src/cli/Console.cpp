#include "Console.h"

#include "catalogue/EscapedForDisplay.h"

#include <cstdio>

namespace cli {

namespace {

void Print(std::FILE* stream, const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

void PrintOut(const QString& text)
{
    Print(stdout, text);
}

void PrintLog(const QString& line)
{
    Print(stderr, EscapedForConsole(line));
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
