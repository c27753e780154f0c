#pragma once

#include "Kinds.h"

#include <QString>

namespace formats {

// The kind of a file by its name or path: the extension after the last dot, when that dot
// comes after the last "/".
[[nodiscard]] Kind KindOfFile(const QString& nameOrPath);

// True for a file of a kind the program dates and shows: the photos and videos.
[[nodiscard]] inline bool IsPhotoOrVideo(const QString& nameOrPath)
{
    return KindOfFile(nameOrPath) != Kind::Unknown;
}

} // namespace formats
