#include "FileKind.h"

namespace formats {

Kind KindOfFile(const QString& nameOrPath)
{
    const qsizetype dot = nameOrPath.lastIndexOf(u'.');
    // Every extension of the table is short: a longer one is none of them.
    if (dot < 0 || nameOrPath.size() - dot > 6 || nameOrPath.indexOf(u'/', dot) >= 0)
        return Kind::Unknown;
    const QByteArray extension = nameOrPath.mid(dot + 1).toLatin1();
    return KindOfExtension({extension.constData(), std::size_t(extension.size())});
}

} // namespace formats
