/*
 * Sets up the surroundings of a test: environment variables, a scripted main window, and files
 * with chosen contents and times. The fixture and the time zone guard change the state of the
 * whole process, so they act on all code that runs while they live.
 */
#include "TestSupport.h"

#include "dialogs/Dialogs.h"

#include <QDateTime>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <ctime>

namespace testsupport {

void SetHome(const QString& path)
{
    qputenv("HOME", QFile::encodeName(path));
    // The settings then go to $HOME/.config, never to the real user's configuration.
    qunsetenv("XDG_CONFIG_HOME");
}

WindowFixture::WindowFixture()
{
    // Both calls come first, so the window's constructor already runs with them in force.
    SetHome(home.path());
    platform::Dialogs::startScripting();
    form = std::make_unique<MainWindow>();
}

WindowFixture::~WindowFixture()
{
    // Deleting never asks the exit question; only a close does.
    form.reset();
}

bool WaitIdle(const MainWindow& form)
{
    return QTest::qWaitFor([&] { return !form.Busy(); }, 120000);
}

ListRow QueuedFile(const QString& dir, const QString& name)
{
    return ListRow{ListRow{name, dir, {}, {}, {}}};
}

PathList PathsOf(const QStringList& paths)
{
    PathList list;
    for (const QString& path : paths) {
        const qsizetype cut = path.lastIndexOf(QLatin1Char('/')) + 1;
        // "/a/b.jpg" splits into "/a/" and "b.jpg"; without a slash, `cut` is 0 and the folder is
        // empty.
        list.append(path.left(cut), path.mid(cut));
    }
    return list;
}

TimeZone::TimeZone(const char* tz) : old(qgetenv("TZ")), had(qEnvironmentVariableIsSet("TZ"))
{
    qputenv("TZ", tz);
    tzset();
}

TimeZone::~TimeZone()
{
    // `had` tells an unset TZ from an empty one, which `old` alone cannot.
    if (had)
        qputenv("TZ", old);
    else
        qunsetenv("TZ");
    tzset();
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

bool SetFileTimes(const QString& path, const QDateTime& lastWrite, const QDateTime& lastAccess)
{
    QFile f(path);
    // ReadWrite keeps the contents, which WriteOnly would truncate.
    if (!f.open(QIODevice::ReadWrite))
        return false;
    return f.setFileTime(lastWrite, QFileDevice::FileModificationTime) &&
           f.setFileTime(lastAccess, QFileDevice::FileAccessTime);
}

} // namespace testsupport
