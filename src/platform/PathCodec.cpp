#include "PathCodec.h"

namespace platform {
namespace {

bool IsContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at `i`, or 0 when the byte there starts none:
// overlong forms, encoded surrogates and code points past U+10FFFF are not valid.
qsizetype SequenceAt(QByteArrayView s, qsizetype i)
{
    const auto at = [&](qsizetype k) { return k < s.size() ? (unsigned char)s[k] : 0u; };
    const unsigned char b = at(i);
    if (b < 0x80)
        return 1;
    if (b >= 0xC2 && b <= 0xDF)
        return IsContinuation(at(i + 1)) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        const unsigned char low = b == 0xE0 ? 0xA0 : 0x80, high = b == 0xED ? 0x9F : 0xBF;
        return at(i + 1) >= low && at(i + 1) <= high && IsContinuation(at(i + 2)) ? 3 : 0;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        const unsigned char low = b == 0xF0 ? 0x90 : 0x80, high = b == 0xF4 ? 0x8F : 0xBF;
        return at(i + 1) >= low && at(i + 1) <= high && IsContinuation(at(i + 2)) &&
                       IsContinuation(at(i + 3))
                   ? 4
                   : 0;
    }
    return 0;
}

} // namespace

QString DecodePath(QByteArrayView bytes)
{
    qsizetype i = 0;
    while (i < bytes.size()) {
        const qsizetype n = SequenceAt(bytes, i);
        if (n == 0)
            break;
        i += n;
    }
    // Nearly every name is valid UTF-8: one text made at once, with no pieces to join, keeps a
    // folder of many names quick to read and its names in no more room than they need.
    if (i == bytes.size())
        return QString::fromUtf8(bytes);
    QString text;
    text.reserve(bytes.size());
    qsizetype runStart = 0;
    i = 0;
    while (i < bytes.size()) {
        const qsizetype n = SequenceAt(bytes, i);
        if (n > 0) {
            i += n;
            continue;
        }
        text += QString::fromUtf8(bytes.constData() + runStart, i - runStart);
        text += QChar(char16_t(0xDC00 + (unsigned char)bytes[i]));
        runStart = ++i;
    }
    text += QString::fromUtf8(bytes.constData() + runStart, i - runStart);
    return text;
}

namespace {

// How many units from the start of `path` are plain ASCII.
qsizetype AsciiUnits(QStringView path)
{
    qsizetype first = 0;
    while (first < path.size() && path[first].unicode() < 0x80)
        ++first;
    return first;
}

} // namespace

QByteArray EncodePath(QStringView path)
{
    QByteArray bytes;
    EncodePathInto(path, bytes);
    return bytes;
}

qsizetype EncodedSize(QStringView path)
{
    return IsPlainAscii(path) ? path.size() : EncodePath(path).size();
}

bool IsPlainAscii(QStringView path)
{
    return AsciiUnits(path) == path.size();
}

void EncodePathInto(QStringView path, QByteArray& bytes)
{
    // Nearly every path is plain ASCII: its code units are its bytes, copied in.
    qsizetype first = AsciiUnits(path);
    if (first == path.size()) {
        bytes.resize(path.size());
        char* out = bytes.data();
        for (qsizetype i = 0; i < path.size(); ++i)
            out[i] = char(path[i].unicode());
        return;
    }
    // No ASCII unit stands for an escaped byte.
    while (first < path.size() && !EscapedByteAt(path, first))
        ++first;
    // Nearly every path holds no byte that is not UTF-8: converted at once, in one allocation,
    // which counts when every file of a large folder is looked at several times.
    if (first == path.size()) {
        bytes = path.toUtf8();
        return;
    }
    bytes.resize(0);
    bytes.reserve(path.size());
    qsizetype runStart = 0;
    for (qsizetype i = first; i < path.size(); ++i) {
        const int escaped = EscapedByteAt(path, i);
        if (!escaped)
            continue;
        bytes += path.mid(runStart, i - runStart).toUtf8();
        bytes += char(escaped);
        runStart = i + 1;
    }
    bytes += path.mid(runStart).toUtf8();
}

} // namespace platform
