#pragma once

#include "FileStatus.h"

#include <QString>
#include <optional>
#include <vector>

namespace platform {

// Looks at entries through one open handle on the folder they are in, kept from one look to
// the next: over a folder's many files the kernel walks the folder's path once, not for each.
// What a look finds is what the full path would find, as long as the folder stays where it is.
class FolderLooks
{
public:
    FolderLooks() = default;
    ~FolderLooks();
    FolderLooks(const FolderLooks&) = delete;
    FolderLooks& operator=(const FolderLooks&) = delete;

    // Why no regular file is at `path` (links followed): the system's text, or what is there
    // instead; empty when one is. As RegularFileError says it.
    [[nodiscard]] QString regularFileError(const QString& path);
    // True when any entry is at `path`, a link pointing nowhere included: a no-replace rename
    // to it would fail.
    [[nodiscard]] bool entryExists(const QString& path);
    // What is at `path` (links followed), as StatusOf says it.
    [[nodiscard]] std::optional<FileStatus> statusOf(const QString& path);
    // The file at `path` opened for reading without ever blocking, as ReadOnlyFile opens it;
    // -1 when it cannot be. The caller closes it.
    [[nodiscard]] int openForReading(const QString& path);
    // A new file with no name yet in the folder of `path`, open for writing, as O_TMPFILE makes
    // it; -1 with errno set when it cannot be made. The caller closes it.
    [[nodiscard]] int createUnnamed(const QString& path);
    // Takes over `fd`, a file read through these looks, to close it with others: files read
    // one after another are closed a batch at a time, each batch by one system call.
    void closeLater(int fd);

private:
    // The handle on the folder of `path`, the entry's name in it left in name_; -1 when the
    // folder cannot be opened, then the full path is looked at instead.
    int folderOf(const QString& path);
    void closeHeld();

    QString folder_;
    int fd_ = -1;
    QByteArray name_; // its room reused from one look to the next
    std::vector<int> toClose_;
};

} // namespace platform
