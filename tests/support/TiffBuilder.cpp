/*
 * Collects IFDs, entries and blobs under integer indices, then turns them into bytes in build().
 * Offsets are unknown while entries are added, so an entry keeps a function that yields its value
 * from the finished layout. build() first computes the layout and then writes in that same order;
 * the two passes must agree on every size, or the stored offsets point to the wrong bytes.
 */
#include "TiffBuilder.h"

#include <algorithm>

namespace testsupport {

QByteArray TiffBuilder::u16(quint16 v) const
{
    QByteArray b(2, '\0');
    // 0x0112 becomes 12 01 in little-endian order and 01 12 in big-endian.
    b[big ? 0 : 1] = char(v >> 8);
    b[big ? 1 : 0] = char(v & 0xff);
    return b;
}

QByteArray TiffBuilder::u32(quint32 v) const
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[big ? 3 - i : i] = char((v >> (8 * i)) & 0xff);
    return b;
}

int TiffBuilder::addIfd()
{
    ifds.append(QList<Entry>());
    // Runs parallel to `ifds`; -1 marks the end of a chain and is written as offset 0.
    next.append(-1);
    return int(ifds.size() - 1);
}

int TiffBuilder::addBlob(const QByteArray& bytes)
{
    blobs.append(bytes);
    return int(blobs.size() - 1);
}

void TiffBuilder::chain(int ifd, int nextIfd)
{
    next[ifd] = nextIfd;
}

void TiffBuilder::add(int ifd, quint16 tag, quint16 type, quint32 count, const QByteArray& value)
{
    ifds[ifd].append({tag, type, count, [value](const Layout&) { return value; }, -1});
}

void TiffBuilder::addIfdOffsets(int ifd, quint16 tag, const QList<int>& targets)
{
    ifds[ifd].append({tag, Long, quint32(targets.size()),
                      [this, targets](const Layout& l) {
                          QByteArray value;
                          for (int t : targets)
                              value += u32(quint32(l.ifds[t]));
                          return value;
                      },
                      -1});
}

void TiffBuilder::addBlobOffset(int ifd, quint16 tag, int blob)
{
    ifds[ifd].append(
        {tag, Long, 1, [this, blob](const Layout& l) { return u32(quint32(l.blobs[blob])); }, -1});
}

void TiffBuilder::addBlobValue(int ifd, quint16 tag, int blob)
{
    // The null function makes build() write the blob's offset. The count is read here, so the blob
    // must have been added before.
    ifds[ifd].append({tag, Undefined, quint32(blobs[blob].size()), nullptr, blob});
}

QByteArray TiffBuilder::build() const
{
    // Entry count, 12 bytes an entry, next-IFD offset: three entries take 42 bytes, so a second
    // IFD starts at 50.
    const auto ifdSize = [](qsizetype n) { return 2 + 12 * n + 4; };
    Layout layout;
    qsizetype at = 8;
    for (const QList<Entry>& entries : ifds) {
        layout.ifds.append(at);
        at += ifdSize(entries.size());
    }
    const qsizetype dataAt = at;
    // Offsets never change the size of a value: measured before the blobs have their place.
    const Layout sizing{layout.ifds, QList<qsizetype>(blobs.size(), 0)};
    for (const QList<Entry>& entries : ifds) {
        for (const Entry& e : entries) {
            const qsizetype n = e.value ? e.value(sizing).size() : 0;
            // Counts the same padding as the writing pass: a 5-byte value takes 6.
            if (n > 4)
                at += n + n % 2;
        }
    }
    for (const QByteArray& blob : blobs) {
        layout.blobs.append(at);
        at += blob.size();
    }

    // The explicit length keeps the zero byte within the signature.
    QByteArray out = big ? QByteArray("MM\0*", 4) : QByteArray("II*\0", 4);
    out += u32(ifds.isEmpty() ? 0 : 8);
    QByteArray data;
    for (qsizetype i = 0; i < ifds.size(); ++i) {
        QList<Entry> entries = ifds[i];
        // Entries with equal tags stay in the order they were added.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.tag < b.tag; });
        out += u16(quint16(entries.size()));
        for (const Entry& e : entries) {
            out += u16(e.tag) + u16(e.type) + u32(e.count);
            if (!e.value) {
                out += u32(quint32(layout.blobs[e.blob]));
                continue;
            }
            const QByteArray value = e.value(layout);
            if (value.size() <= 4) {
                // Short values sit at the front of the field: a big-endian SHORT 6 gives 00 06 00
                // 00.
                out += value + QByteArray(4 - value.size(), '\0');
            } else {
                out += u32(quint32(dataAt + data.size()));
                data += value;
                if (data.size() % 2)
                    data += '\0'; // values start on a word boundary
            }
        }
        out += u32(next[i] < 0 ? 0 : quint32(layout.ifds[next[i]]));
    }
    out += data;
    for (const QByteArray& blob : blobs)
        out += blob;
    return out;
}

} // namespace testsupport
