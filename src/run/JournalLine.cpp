#include "JournalLine.h"

#include <array>

namespace journalline {
namespace {

constexpr std::array<quint32, 256> CrcTable()
{
    std::array<quint32, 256> table{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 c = i;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

quint32 Crc32(QByteArrayView bytes)
{
    static constexpr std::array<quint32, 256> Table = CrcTable();
    quint32 c = 0xFFFFFFFFu;
    for (const char b : bytes)
        c = Table[(c ^ quint8(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

constexpr char Hex[] = "0123456789abcdef";
constexpr qsizetype SumSize = 9; // the tab and eight digits

} // namespace

void Seal(QByteArray& out, qsizetype start)
{
    const quint32 sum = Crc32(QByteArrayView(out).sliced(start));
    char tail[SumSize + 1];
    tail[0] = '\t';
    for (int i = 0; i < 8; ++i)
        tail[1 + i] = Hex[(sum >> (28 - 4 * i)) & 0xF];
    tail[SumSize] = '\n';
    out.append(tail, sizeof tail);
}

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
