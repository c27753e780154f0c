#pragma once

#include "FileOps.h"

#include <QString>

namespace platform {

enum class Sameness
{
    Same,
    Different,
    Unreadable
};

struct ContentComparison
{
    Sameness result = Sameness::Unreadable;
    QString error; // with Unreadable: the system's text
};

// Compares the bytes of two regular files, read now. Each is opened without following a link
// and must still be the file its identity names; a file that is not counts as different.
[[nodiscard]] ContentComparison CompareFiles(const QString& a, const FileIdentity& aIs,
                                             const QString& b, const FileIdentity& bIs);

} // namespace platform
