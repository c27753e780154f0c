#pragma once

// The program run as a script runs it, in a temporary tree, for the command line's tests.

#include "TestSupport.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

using testsupport::WriteFile;

struct Result
{
    int Exit = -1;
    QStringList Out;
    QStringList Err;
};

inline QStringList Lines(const QByteArray& bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every file of a folder with its bytes.
inline QMap<QString, QByteArray> Contents(const QString& folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        files.insert(name, ReadAll(dir.filePath(name)));
    return files;
}

// A temporary tree with pics/ and out/, and the program run in it with no display: any
// attempt to start a window fails on the made-up platform name.
struct Cli
{
    QTemporaryDir root;
    QString pics = root.path() + "/pics/";
    QString out = root.path() + "/out/";
    QString runs = root.path() + "/state/quentora/runs/";

    Cli()
    {
        QDir(root.path()).mkpath("pics");
        QDir(root.path()).mkpath("out");
        QDir(root.path()).mkpath("home");
    }

    // With `fileSizeLimit`, no file the program writes may grow past that many bytes, as on a
    // full disk.
    void start(QProcess& p, const QStringList& args, qint64 fileSizeLimit = -1) const
    {
        if (fileSizeLimit >= 0)
            p.setChildProcessModifier([fileSizeLimit] {
                ::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{rlim_t(fileSizeLimit), rlim_t(fileSizeLimit)};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            });
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.insert("QT_QPA_PLATFORM", "no-such-platform");
        env.insert("HOME", root.path() + "/home");
        env.insert("XDG_STATE_HOME", root.path() + "/state");
        env.insert("XDG_CONFIG_HOME", root.path() + "/config");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(root.path());
        p.start(QUENTORA_EXE, args);
    }

    Result run(const QStringList& args, qint64 fileSizeLimit = -1) const
    {
        QProcess p;
        start(p, args, fileSizeLimit);
        Result r;
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
            return r;
        r.Exit = p.exitCode();
        r.Out = Lines(p.readAllStandardOutput());
        r.Err = Lines(p.readAllStandardError());
        return r;
    }

    // The kept runs' journals, and anything else in their folder.
    QStringList journals() const
    {
        return QDir(runs).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot);
    }

    bool write(const QMap<QString, QByteArray>& files) const
    {
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            if (!WriteFile(pics + it.key(), it.value()))
                return false;
        }
        return true;
    }
};
