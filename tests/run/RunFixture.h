#pragma once

#include "TestSupport.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// A main window offscreen over a temporary tree of folders made before the window, so the
// folder tree knows them all: photos/, out/, other/ and my.photos/ (a folder with a dot).
// Folder texts end with "/". The scheme is prefix "T" and no separator: T1.jpg, T2.jpg...
struct RunFixture
{
    RunFixture();
    ~RunFixture();

    QTemporaryDir base;
    QString photos, out, other, dotted;
    std::unique_ptr<testsupport::WindowFixture> window;
    MainWindow& form() const { return *window->form; }

    // Makes the tree select `folder` (the folder list then shows it); false when it cannot.
    [[nodiscard]] bool show(const QString& folder);
    // Shows `folder` and queues all its listed files; false when nothing could be queued.
    [[nodiscard]] bool queueAll(const QString& folder);
    // Queues photos/a.jpg, whose date cannot be read (written in 1975), and photos/b.jpg,
    // written on 28 June 2009, with "Add the file date" checked.
    [[nodiscard]] bool queueUndatedPair();
    void copyInto(const QString& outputText);
    void inPlace();
    // Clicks Rename, as the user would.
    void run();

    QStringList log() const;
    QStringList queueNames() const;
    QStringList queueSources() const;
    QStringList listedNames() const;
};

// The files of a folder, hidden ones included (a leftover temporary file would show).
QStringList FilesIn(const QString& folder);
QByteArray ReadFile(const QString& path);
// Distinct content for a named test picture.
QByteArray PhotoBytes(const QString& name);
// Writes the pictures with PhotoBytes content; false when one cannot be written.
[[nodiscard]] bool WritePhotos(const QString& folder, const QStringList& names);
