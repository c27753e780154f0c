#include "DefaultOutputFolder.h"

#include "catalogue/orvantis_filelib.h"

QString DefaultOutputFolder(const QString& home)
{
    return IncludeBackslash(home) + QStringLiteral("quentora");
}
