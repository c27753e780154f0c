#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// A journal's lines carry a checksum each, so that a line damaged or cut short is known as
// such: the line's text, a tab, its CRC-32 in eight hex digits, and a line break.
namespace journalline {

// Ends the line whose text starts at `start` in `out`: adds its checksum and the line break.
void Seal(QByteArray& out, qsizetype start);

// The text of one line (without its line break) when its checksum holds; nothing otherwise.
[[nodiscard]] std::optional<QByteArrayView> Checked(QByteArrayView line);

} // namespace journalline
