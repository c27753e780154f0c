#pragma once

#include "NameComposer.h"

// The naming scheme as the controls of "Rename Option" hold it at one moment.
struct NamingScheme
{
    QString Prefix;
    Separator Sep;
    bool AddDate = false;
    qint32 Start = 1;
    qint32 Increment = 1;
    qint32 Digits = 1;
};

// Prefix, date and counter of the n-th new name (n counts from 1); the extension follows it.
[[nodiscard]] QString NameStem(const NamingScheme& scheme, const QString& date, qint32 n);

// The output folder text as the build and the run use it: trimmed, and ending with the
// separator unless it is empty.
[[nodiscard]] QString NormaliseOutputFolder(const QString& text);
