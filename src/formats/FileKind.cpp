#include "FileKind.h"

namespace formats {

Kind KindOfFile(const QString& nameOrPath)
{
    const qsizetype dot = nameOrPath.lastIndexOf(u'.');
    const qsizetype size = nameOrPath.size() - dot - 1;
    // Every extension of the table is short: a longer one is none of them. Those that are
    // short enough are taken as Latin-1 with no copy of the text: another character becomes
    // "?", which no extension holds.
    char extension[5];
    if (dot < 0 || size > qsizetype(sizeof extension) || nameOrPath.indexOf(u'/', dot) >= 0)
        return Kind::Unknown;
    for (size_t i = 0; i < std::size_t(size) && i < sizeof extension; ++i) {
        const char16_t unit = nameOrPath.at(dot + 1 + qsizetype(i)).unicode();
        extension[i] = unit <= 0xFF ? char(unit) : '?';
    }
    return KindOfExtension({extension, std::size_t(size)});
}

} // namespace formats
