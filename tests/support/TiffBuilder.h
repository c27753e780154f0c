#pragma once

#include <QByteArray>
#include <QList>
#include <functional>

namespace testsupport {

// Lays out a TIFF structure: the 8-byte header, the IFDs in the order they were added (IFD0
// first, at offset 8), then the values longer than 4 bytes (each on a word boundary), then the
// blobs (picture data). Entries are written in ascending tag order. An entry may hold the
// offset of another IFD or of a blob, resolved when the structure is built.
//
//   TiffBuilder tiff;
//   const int ifd0 = tiff.addIfd(), preview = tiff.addIfd(), jpeg = tiff.addBlob(bytes);
//   tiff.addShort(ifd0, 0x0112, 6);
//   tiff.addIfdOffsets(ifd0, 0x014a, {preview});
//   tiff.addBlobOffset(preview, 0x0201, jpeg);
//   tiff.addLong(preview, 0x0202, quint32(bytes.size()));
//   const QByteArray file = tiff.build();
class TiffBuilder
{
public:
    enum Type : quint16
    {
        Byte = 1,
        Ascii = 2,
        Short = 3,
        Long = 4,
        Undefined = 7
    };

    explicit TiffBuilder(bool bigEndian = false) : big(bigEndian) {}

    QByteArray u16(quint16 v) const;
    QByteArray u32(quint32 v) const;

    int addIfd();
    int addBlob(const QByteArray& bytes);
    // The next-IFD offset of `ifd` (0 unless set).
    void chain(int ifd, int next);

    // An entry of `count` values of `type`, `value` already in the file's byte order.
    void add(int ifd, quint16 tag, quint16 type, quint32 count, const QByteArray& value);
    void addShort(int ifd, quint16 tag, quint16 v) { add(ifd, tag, Short, 1, u16(v)); }
    void addLong(int ifd, quint16 tag, quint32 v) { add(ifd, tag, Long, 1, u32(v)); }
    void addAscii(int ifd, quint16 tag, const QByteArray& text)
    {
        add(ifd, tag, Ascii, quint32(text.size()), text);
    }
    // LONG values: the offsets of `ifds`.
    void addIfdOffsets(int ifd, quint16 tag, const QList<int>& ifds);
    // One LONG value: the offset of `blob`.
    void addBlobOffset(int ifd, quint16 tag, int blob);
    // An UNDEFINED value whose bytes are `blob` itself, stored at the blob's place.
    void addBlobValue(int ifd, quint16 tag, int blob);

    QByteArray build() const;

private:
    struct Layout
    {
        QList<qsizetype> ifds;
        QList<qsizetype> blobs;
    };
    struct Entry
    {
        quint16 tag;
        quint16 type;
        quint32 count;
        std::function<QByteArray(const Layout&)> value; // none: the offset of `blob`
        int blob;
    };

    bool big;
    QList<QList<Entry>> ifds;
    QList<int> next;
    QList<QByteArray> blobs;
};

} // namespace testsupport
