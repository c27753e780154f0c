#pragma once

#include "MainWindow.h"
#include "catalogue/PathList.h"
#include "queue/QueueModel.h"

#include <QTemporaryDir>
#include <memory>

// Test helpers shared by the test executables.
namespace testsupport {

// A main window built offscreen with HOME in a fresh temporary folder and every modal box
// answered by the test (platform::Dialogs scripting).
struct WindowFixture
{
    WindowFixture();
    ~WindowFixture();

    QTemporaryDir home;
    std::unique_ptr<MainWindow> form;

    QString homePath() const { return home.path(); }
};

// Waits, within a generous bound, until the window's work on the worker thread has ended and
// its outcome is shown; false when it has not.
[[nodiscard]] bool WaitIdle(const MainWindow& form);

// A queue row for the file `name` in `dir` (which ends with "/"), as the add buttons make it.
[[nodiscard]] ListRow QueuedFile(const QString& dir, const QString& name);

// The paths as a PathList, each cut after its last "/".
[[nodiscard]] PathList PathsOf(const QStringList& paths);

// Points HOME at `path` for the windows made from now on, their settings included.
void SetHome(const QString& path);

// Writes `bytes` to `path`, creating the file; false when it cannot.
bool WriteFile(const QString& path, const QByteArray& bytes);

// Sets TZ, the local time zone, while it lives, and then sets back the one before.
struct TimeZone
{
    explicit TimeZone(const char* tz);
    ~TimeZone();
    const QByteArray old;
    const bool had;
};

// Sets the last-write (and last-access) time of a file.
bool SetFileTimes(const QString& path, const QDateTime& lastWrite, const QDateTime& lastAccess);

} // namespace testsupport
