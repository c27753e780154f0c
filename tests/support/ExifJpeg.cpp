#include "ExifJpeg.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>

namespace testsupport {

namespace {

enum : quint16
{
    TypeAscii = 2,
    TypeShort = 3,
    TypeLong = 4
};

struct Entry
{
    quint16 tag;
    quint16 type;
    quint32 count;
    QByteArray value; // already in the file's byte order
};

class Encoder
{
public:
    explicit Encoder(bool bigEndian) : big(bigEndian) {}

    QByteArray u16(quint16 v) const
    {
        QByteArray b(2, '\0');
        b[big ? 0 : 1] = char(v >> 8);
        b[big ? 1 : 0] = char(v & 0xff);
        return b;
    }

    QByteArray u32(quint32 v) const
    {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i)
            b[big ? 3 - i : i] = char((v >> (8 * i)) & 0xff);
        return b;
    }

    Entry shortEntry(quint16 tag, quint16 v) const { return {tag, TypeShort, 1, u16(v)}; }
    Entry longEntry(quint16 tag, quint32 v) const { return {tag, TypeLong, 1, u32(v)}; }
    static Entry asciiEntry(quint16 tag, const QByteArray& text)
    {
        return {tag, TypeAscii, quint32(text.size()), text};
    }

    // Lays out header, IFD0, the Exif IFD (when `exif` is set) and the out-of-line values;
    // `tail` follows at the end. Tag 0x8769 is added to IFD0 when there is an Exif IFD.
    QByteArray tiff(QList<Entry> ifd0, const std::optional<QList<Entry>>& exif,
                    std::optional<quint32> exifPointer, const QByteArray& tail = {}) const
    {
        const auto ifdSize = [](qsizetype n) { return 2 + 12 * n + 4; };
        if (exif) {
            const qsizetype ifd0Size = ifdSize(ifd0.size() + 1);
            ifd0.append(longEntry(0x8769, exifPointer.value_or(quint32(8 + ifd0Size))));
        }
        QByteArray out = big ? QByteArray("MM\0*", 4) : QByteArray("II*\0", 4);
        out += u32(8);
        qsizetype dataAt = 8 + ifdSize(ifd0.size()) + (exif ? ifdSize(exif->size()) : 0);
        QByteArray data;
        const auto writeIfd = [&](QList<Entry> entries) {
            std::sort(entries.begin(), entries.end(),
                      [](const Entry& a, const Entry& b) { return a.tag < b.tag; });
            out += u16(quint16(entries.size()));
            for (const Entry& e : entries) {
                out += u16(e.tag) + u16(e.type) + u32(e.count);
                if (e.value.size() <= 4) {
                    out += e.value + QByteArray(4 - e.value.size(), '\0');
                } else {
                    out += u32(quint32(dataAt + data.size()));
                    data += e.value;
                    if (data.size() % 2)
                        data += '\0'; // values start on a word boundary
                }
            }
            out += u32(0);
        };
        writeIfd(ifd0);
        if (exif)
            writeIfd(*exif);
        return out + data + tail;
    }

private:
    bool big;
};

QList<Entry> Ifd0Entries(const Encoder& enc, const ExifSpec& spec)
{
    QList<Entry> entries;
    if (spec.orientation)
        entries.append(enc.shortEntry(0x0112, *spec.orientation));
    if (spec.dateTime)
        entries.append(Encoder::asciiEntry(0x0132, *spec.dateTime));
    return entries;
}

std::optional<QList<Entry>> ExifEntries(const ExifSpec& spec)
{
    if (!spec.exifIfd)
        return std::nullopt;
    QList<Entry> entries;
    if (spec.dateTimeOriginal)
        entries.append(Encoder::asciiEntry(0x9003, *spec.dateTimeOriginal));
    return entries;
}

} // namespace

QByteArray ExifTiff(const ExifSpec& spec)
{
    const Encoder enc(spec.bigEndian);
    return enc.tiff(Ifd0Entries(enc, spec), ExifEntries(spec), spec.exifIfdPointer);
}

QByteArray ExifPayload(const ExifSpec& spec)
{
    return QByteArray("Exif\0\0", 6) + ExifTiff(spec);
}

QByteArray XmpPayload()
{
    return QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) +
           "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
           "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF "
           "xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'><rdf:Description "
           "xmlns:exif='http://ns.adobe.com/exif/1.0/' "
           "exif:DateTimeOriginal='2001-01-01T00:00:00'/></rdf:RDF></x:xmpmeta>"
           "<?xpacket end='w'?>";
}

QByteArray Segment(quint8 marker, const QByteArray& payload)
{
    const qsizetype length = payload.size() + 2;
    QByteArray out;
    out += char(0xff);
    out += char(marker);
    out += char((length >> 8) & 0xff);
    out += char(length & 0xff);
    return out + payload;
}

QByteArray PlainJpeg(const QImage& image)
{
    QImage picture = image;
    if (picture.isNull()) {
        picture = QImage(16, 8, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QPainter(&picture).fillRect(0, 0, 8, 8, Qt::red);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.write(picture);
    return bytes;
}

QByteArray SpliceAfterSoi(const QByteArray& jpeg, const QList<QByteArray>& segments)
{
    QByteArray out = jpeg.left(2);
    for (const QByteArray& s : segments)
        out += s;
    return out + jpeg.mid(2);
}

QByteArray ExifJpeg(const ExifSpec& spec, const QImage& image)
{
    return SpliceAfterSoi(PlainJpeg(image), {Segment(0xe1, ExifPayload(spec))});
}

QByteArray TiffFile(const ExifSpec& spec)
{
    constexpr int Side = 8;
    const Encoder enc(spec.bigEndian);
    QList<Entry> ifd0 = Ifd0Entries(enc, spec);
    ifd0 += {enc.shortEntry(256, Side),        // ImageWidth
             enc.shortEntry(257, Side),        // ImageLength
             enc.shortEntry(258, 8),           // BitsPerSample
             enc.shortEntry(259, 1),           // Compression: none
             enc.shortEntry(262, 1),           // PhotometricInterpretation: black is zero
             enc.longEntry(273, 0),            // StripOffsets, set below
             enc.shortEntry(277, 1),           // SamplesPerPixel
             enc.shortEntry(278, Side),        // RowsPerStrip
             enc.longEntry(279, Side * Side)}; // StripByteCounts
    QByteArray pixels(Side * Side, '\0');
    for (int i = 0; i < pixels.size(); ++i)
        pixels[i] = char((i % Side) * 32);
    const auto exif = ExifEntries(spec);
    // The strip follows everything else; its offset does not change the layout's size.
    const quint32 stripAt = quint32(enc.tiff(ifd0, exif, spec.exifIfdPointer).size());
    for (Entry& e : ifd0) {
        if (e.tag == 273)
            e.value = enc.u32(stripAt);
    }
    return enc.tiff(ifd0, exif, spec.exifIfdPointer, pixels);
}

} // namespace testsupport
