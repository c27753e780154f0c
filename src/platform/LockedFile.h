#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// A file of the program's own that one process at a time writes, records appended and made
// durable on request: the undo journal. The lock is the system's advisory file lock, so it
// goes when the process ends, however it ends.
class LockedFile
{
public:
    // Opens `path` for writing, creating it and its folders, and locks it. The error says why
    // it cannot, or that another process holds it.
    static LockedFile Open(const QString& path, QString& error);
    LockedFile() = default;
    LockedFile(LockedFile&& other) noexcept;
    LockedFile& operator=(LockedFile&& other) noexcept;
    ~LockedFile();
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    [[nodiscard]] bool isOpen() const { return fd_ >= 0; }
    // The whole file as it stands.
    [[nodiscard]] std::optional<QByteArray> readAll() const;
    // Replaces the whole content with `bytes` and makes it durable; an error text or empty.
    [[nodiscard]] QString replace(const QByteArray& bytes);
    // Adds `bytes` at the end; durable only after sync(). An error text or empty.
    [[nodiscard]] QString append(const QByteArray& bytes);
    [[nodiscard]] QString sync();

private:
    explicit LockedFile(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace platform
