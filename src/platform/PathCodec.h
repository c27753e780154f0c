#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// A file name is bytes. These turn any byte string into text and back without loss: valid
// UTF-8 decodes as usual, and each byte that is not part of valid UTF-8 becomes the character
// U+DC00 + byte, which no valid UTF-8 can give, and goes back to that byte.
[[nodiscard]] QString DecodePath(QByteArrayView bytes);
[[nodiscard]] QByteArray EncodePath(QStringView path);
// The same into `bytes`, whose room is reused: a plain ASCII path that fits takes no new one.
void EncodePathInto(QStringView path, QByteArray& bytes);
// How many bytes EncodePath gives, made only when the path is not plain ASCII.
[[nodiscard]] qsizetype EncodedSize(QStringView path);
// True when every unit of `path` is plain ASCII, as in nearly every path: then its units are
// its bytes.
[[nodiscard]] bool IsPlainAscii(QStringView path);

// The byte that the character at `i` stands for, or 0 when it stands for none: the second
// half of a pair of surrogates is part of a character of its own.
[[nodiscard]] inline int EscapedByteAt(QStringView text, qsizetype i)
{
    const char16_t u = text[i].unicode();
    if (u < 0xDC80 || u > 0xDCFF || (i > 0 && text[i - 1].isHighSurrogate()))
        return 0;
    return int(u - 0xDC00);
}

} // namespace platform
