/*
 * Ends a journal record with a tab, its CRC-32 in hex and a newline, and tests that sum when the
 * line is read back, so that a damaged record can be told from a whole one. Writer and reader must
 * agree on the sum's width and place.
 */
#include "JournalLine.h"

#include <array>

namespace journalline {
namespace {

// The CRC-32 of each byte value, then in table k that of the byte followed by k zero bytes, so
// that eight bytes are folded in at once.
constexpr std::array<std::array<quint32, 256>, 8> CrcTables()
{
    std::array<std::array<quint32, 256>, 8> tables{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 c = i;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tables[0][i] = c;
    }
    // Table k is table k - 1 moved on by one zero byte, so the tables are filled in order.
    for (size_t k = 1; k < tables.size(); ++k) {
        for (size_t i = 0; i < 256; ++i)
            tables[k][i] = (tables[k - 1][i] >> 8) ^ tables[0][tables[k - 1][i] & 0xFF];
    }
    return tables;
}

quint32 Crc32(QByteArrayView bytes)
{
    static constexpr auto T = CrcTables();
    const auto* p = reinterpret_cast<const quint8*>(bytes.data());
    qsizetype n = bytes.size();
    quint32 c = 0xFFFFFFFFu;
    for (; n >= 8; p += 8, n -= 8) {
        // Bytes are joined lowest first whatever the machine's byte order; p[0] has seven bytes
        // after it, hence table 7.
        const quint32 low =
            c ^ (quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24);
        c = T[7][low & 0xFF] ^ T[6][(low >> 8) & 0xFF] ^ T[5][(low >> 16) & 0xFF] ^
            T[4][low >> 24] ^ T[3][p[4]] ^ T[2][p[5]] ^ T[1][p[6]] ^ T[0][p[7]];
    }
    for (; n > 0; ++p, --n)
        c = T[0][(c ^ *p) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

constexpr char Hex[] = "0123456789abcdef";
constexpr qsizetype SumSize = 9; // the tab and eight digits

} // namespace

void Seal(QByteArray& out, qsizetype start)
{
    // Records already in `out` before `start` stay out of the sum.
    const quint32 sum = Crc32(QByteArrayView(out).sliced(start));
    char tail[SumSize + 1];
    tail[0] = '\t';
    for (int i = 0; i < 8; ++i)
        tail[1 + i] = Hex[(sum >> (28 - 4 * i)) & 0xF];
    tail[SumSize] = '\n';
    out.append(tail, sizeof tail);
}

// Takes the line without its newline; the result points into the caller's bytes, which must
// outlive it.
std::optional<QByteArrayView> Checked(QByteArrayView line)
{
    if (line.size() < SumSize || line.at(line.size() - SumSize) != '\t')
        return std::nullopt;
    const QByteArrayView text = line.first(line.size() - SumSize);
    bool ok = false;
    const quint32 sum = line.last(8).toByteArray().toUInt(&ok, 16);
    if (!ok || sum != Crc32(text))
        return std::nullopt;
    return text;
}

} // namespace journalline
