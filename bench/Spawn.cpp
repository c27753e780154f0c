/*
 * Blocks the caller on a child process with no time limit, and counts only a normal exit with code
 * 0 as success.
 */
#include "Spawn.h"

#include <QProcess>

namespace bench {

bool RunProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace bench
