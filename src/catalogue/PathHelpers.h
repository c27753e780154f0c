#pragma once

#include <QString>

// Takes paths and file names apart as text; nothing here touches the file system.
//
// Windows style: "\" separates, and a folder part ending in a drive colon keeps its "\".
// POSIX style: "/" separates and a colon is ordinary; a file directly under the root yields
// "/" from DirOfPath (the root keeps its separator, as a drive root does).
enum class PathStyle
{
    Windows,
    Posix
};

constexpr PathStyle NativePathStyle = PathStyle::Posix;

QChar SeparatorOf(PathStyle style);

// The text with a separator at its end (only the last character is looked at).
QString IncludeBackslash(const QString& text, PathStyle style = NativePathStyle);

// The part after the last separator; the whole text when there is none.
QString NameOfPath(const QString& path, PathStyle style = NativePathStyle);

// The part after the last dot of the whole text, separators included; empty when that dot is
// the first character, the whole text when there is no dot. A view into `name`.
QStringView ExtOfName(QStringView name);

// The folder part of a file path without its closing separator (a root keeps it); empty
// unless the part after the last separator holds a dot.
QString DirOfPath(const QString& path, PathStyle style = NativePathStyle);

// True when `name` is one file name: not empty, not "." or "..", and holding neither a
// separator nor a NUL, which would end the name on its way to the system.
[[nodiscard]] bool IsOneName(QStringView name, PathStyle style = NativePathStyle);

// The form under which the program's lists compare paths when letter case is ignored: two
// paths are the same there exactly when their keys are equal.
[[nodiscard]] QString PathKey(const QString& path);
