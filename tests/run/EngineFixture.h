#pragma once

#include "run/RunEngine.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

// The engine alone, without a window: photos/ and out/ in a temporary folder, the kept runs
// in state/, and a run request over the pictures named. Each picture holds Bytes(its name);
// the scheme is prefix "T", so the new names are T1.jpg, T2.jpg...
struct EngineFixture
{
    explicit EngineFixture(const QStringList& names, RunMode mode = RunMode::InPlace);

    QTemporaryDir dir;
    QString photos = dir.filePath("photos") + "/";
    QString out = dir.filePath("out") + "/";
    QString runs = dir.filePath("state");
    RunRequest request;

    // The output line of each row, as the scheme makes it: in place in the row's own folder.
    QStringList lines() const;
    // Runs the request over `lines` (by default lines()) as a run of its own; `cancelAfter`
    // rows handled, Cancel is pressed.
    RunEnd run(QStringList* log = nullptr, int cancelAfter = -1, QStringList lines = {});
    // The kept runs' journals, and anything else in their folder.
    QStringList journals() const;
};

QByteArray Bytes(const QString& name);
QByteArray ReadAll(const QString& path);
// The files of a folder, hidden ones included, in the order of their names.
QStringList Files(const QString& folder);
