#pragma once

#include <QString>
#include <QStringList>

namespace bench {

// Runs an unrelated program to the end, its output thrown away; false when it could not run or
// failed.
bool RunProgram(const QString& program, const QStringList& arguments);

} // namespace bench
