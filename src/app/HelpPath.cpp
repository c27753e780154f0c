#include "HelpPath.h"

#include "catalogue/orvantis_filelib.h"

#include <QFileInfo>

QString HelpFilePath(const QString& executablePath)
{
    // The folder comes from QFileInfo::path(), a text operation: DirOfPath yields nothing for
    // a last part without a dot, and executables here have no extension.
    return IncludeBackslash(QFileInfo(executablePath).path()) + QLatin1String(HelpFileName);
}
