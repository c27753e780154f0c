#pragma once

#include <QByteArray>
#include <QString>
#include <limits>
#include <optional>

namespace platform {

// A file of the program's own that one process at a time writes, records appended and made
// durable on request: an undo journal. The lock is the system's advisory file lock, so it
// goes when the process ends, however it ends. A link is never followed to it.
class LockedFile
{
public:
    // Creates a new file at `path`, never over an existing entry, and locks it. The error
    // says why it cannot.
    static LockedFile Create(const QString& path, QString& error);
    // Opens the regular file at `path` and locks it. The error says why it cannot: it is not
    // a regular file (NotRegular()), another process holds it (HeldElsewhere()), or the
    // system's text.
    static LockedFile OpenExisting(const QString& path, QString& error);
    static QString HeldElsewhere();
    static QString NotRegular();
    LockedFile() = default;
    LockedFile(LockedFile&& other) noexcept;
    LockedFile& operator=(LockedFile&& other) noexcept;
    ~LockedFile();
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    [[nodiscard]] bool isOpen() const { return fd_ >= 0; }
    [[nodiscard]] qint64 size() const;
    // The first `maxBytes` bytes, or fewer when the file is shorter.
    [[nodiscard]] std::optional<QByteArray> readStart(qint64 maxBytes) const;
    // The whole file as it stands; nothing when it holds more than `maxBytes`.
    [[nodiscard]] std::optional<QByteArray>
    readAll(qint64 maxBytes = std::numeric_limits<qint64>::max()) const;
    // Adds `bytes` at the end; durable only after sync(). An error text or empty.
    [[nodiscard]] QString append(const QByteArray& bytes);
    [[nodiscard]] QString sync();

private:
    explicit LockedFile(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace platform
