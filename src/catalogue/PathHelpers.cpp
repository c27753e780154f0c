/*
 * Takes paths and names apart by their text alone, without asking the file system.
 */
#include "PathHelpers.h"

QChar SeparatorOf(PathStyle style)
{
    return style == PathStyle::Windows ? QLatin1Char('\\') : QLatin1Char('/');
}

QString IncludeBackslash(const QString& text, PathStyle style)
{
    const QChar sep = SeparatorOf(style);
    if (text.endsWith(sep))
        return text;
    return text + sep;
}

QString NameOfPath(const QString& path, PathStyle style)
{
    // Without a separator lastIndexOf gives -1, so the whole text is the name.
    return path.mid(path.lastIndexOf(SeparatorOf(style)) + 1);
}

// "a.tar.gz" gives "gz" and ".profile" gives nothing, while a name without a dot comes back whole.
// The view borrows the characters of `name`.
QStringView ExtOfName(QStringView name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return name;
    if (dot == 0)
        return {};
    return name.sliced(dot + 1);
}

QString DirOfPath(const QString& path, PathStyle style)
{
    const QChar sep = SeparatorOf(style);
    const qsizetype last = path.lastIndexOf(sep);
    // A last part without a dot gives no folder: "/a/b.jpg" yields "/a", but "/a/b" yields an
    // empty text.
    if (!path.mid(last + 1).contains(QLatin1Char('.')))
        return {};
    if (style == PathStyle::Posix && last == 0)
        return QString(sep);
    if (last <= 0)
        return {};
    QString dir = path.left(last);
    // "C:\x.jpg" is cut to "C:", which needs its separator back to mean the drive's root.
    if (style == PathStyle::Windows && dir.endsWith(QLatin1Char(':')))
        dir += sep;
    return dir;
}

bool IsOneName(QStringView name, PathStyle style)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(SeparatorOf(style)) && !name.contains(QChar(0));
}

QString PathKey(const QString& path)
{
    return path.toCaseFolded();
}
