#include "HelpPath.h"

#include "catalogue/PathHelpers.h"

#include <QDir>
#include <QFileInfo>

QString HelpFilePath(const QString& executablePath)
{
    // The folder comes from QFileInfo::path(), a text operation: DirOfPath yields nothing for
    // a last part without a dot, and executables here have no extension.
    return IncludeBackslash(QFileInfo(executablePath).path()) + QLatin1String(HelpFileName);
}

QString InstalledHelpFilePath(const QString& executablePath)
{
    return QDir::cleanPath(QFileInfo(executablePath).path() +
                           QStringLiteral("/../share/quentora/") + QLatin1String(HelpFileName));
}

QString FindHelpFile(const QString& executablePath)
{
    const QString beside = HelpFilePath(executablePath);
    const QString installed = InstalledHelpFilePath(executablePath);
    return !QFileInfo(beside).isFile() && QFileInfo(installed).isFile() ? installed : beside;
}
