#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// A file name is bytes. These turn any byte string into text and back without loss: valid
// UTF-8 decodes as usual, and each byte that is not part of valid UTF-8 becomes the character
// U+DC00 + byte, which no valid UTF-8 can give, and goes back to that byte.
[[nodiscard]] QString DecodePath(const QByteArray& bytes);
[[nodiscard]] QByteArray EncodePath(const QString& path);

// The character that stands for an undecodable byte, or 0 when `c` stands for none.
[[nodiscard]] inline int EscapedByte(QChar c)
{
    const char16_t u = c.unicode();
    return u >= 0xDC80 && u <= 0xDCFF ? int(u - 0xDC00) : 0;
}

} // namespace platform
