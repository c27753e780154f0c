/*
 * Only puts the path together; no folder is created here.
 */
#include "DefaultOutputFolder.h"

#include "catalogue/PathHelpers.h"

QString DefaultOutputFolder(const QString& home)
{
    return IncludeBackslash(home) + QStringLiteral("quentora");
}
