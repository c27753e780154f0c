/*
 * Assembles picture files in memory, with no state kept between calls. AddSpec turns a spec into
 * TIFF tags both for the Exif block of a JPEG and for the standalone TIFF picture. For a JPEG,
 * ExifPayload and Segment then wrap those bytes, and SpliceAfterSoi puts them into what PlainJpeg
 * encoded.
 */
#include "ExifJpeg.h"

#include "TiffBuilder.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>

namespace testsupport {

namespace {

// The tags of `spec`: IFD0's own, and the Exif IFD right after IFD0.
void AddSpec(TiffBuilder& tiff, int ifd0, const ExifSpec& spec)
{
    if (spec.model)
        tiff.addAscii(ifd0, 0x0110, *spec.model);
    if (spec.orientation)
        tiff.addShort(ifd0, 0x0112, *spec.orientation);
    if (spec.dateTime)
        tiff.addAscii(ifd0, 0x0132, *spec.dateTime);
    // Without the Exif IFD, exifIfdPointer and dateTimeOriginal have no effect: both are handled
    // below this return.
    if (!spec.exifIfd)
        return;
    const int exif = tiff.addIfd();
    // The Exif IFD is added even when its pointer is replaced, so the directory is in the file
    // while tag 0x8769 holds the chosen value.
    if (spec.exifIfdPointer)
        tiff.addLong(ifd0, 0x8769, *spec.exifIfdPointer);
    else
        tiff.addIfdOffsets(ifd0, 0x8769, {exif});
    if (spec.dateTimeOriginal)
        tiff.addAscii(exif, 0x9003, *spec.dateTimeOriginal);
}

} // namespace

QByteArray ExifTiff(const ExifSpec& spec)
{
    TiffBuilder tiff(spec.bigEndian);
    AddSpec(tiff, tiff.addIfd(), spec);
    return tiff.build();
}

QByteArray ExifPayload(const ExifSpec& spec)
{
    // The length 6 keeps both zeros; a plain C string would end at the first.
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
    // The length counts its own two bytes but not the marker's: a payload of 300 bytes gives 302,
    // written 01 2e. With 16 bits for it, a payload may have at most 65533 bytes.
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
        // The temporary painter dies with this statement, which ends the painting before the
        // writer reads the picture.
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
    TiffBuilder tiff(spec.bigEndian);
    const int ifd0 = tiff.addIfd();
    AddSpec(tiff, ifd0, spec);
    QByteArray pixels(Side * Side, '\0');
    for (int i = 0; i < pixels.size(); ++i)
        pixels[i] = char((i % Side) * 32);
    tiff.addShort(ifd0, 256, Side);                      // ImageWidth
    tiff.addShort(ifd0, 257, Side);                      // ImageLength
    tiff.addShort(ifd0, 258, 8);                         // BitsPerSample
    tiff.addShort(ifd0, 259, 1);                         // Compression: none
    tiff.addShort(ifd0, 262, 1);                         // PhotometricInterpretation
    tiff.addBlobOffset(ifd0, 273, tiff.addBlob(pixels)); // StripOffsets
    tiff.addShort(ifd0, 277, 1);                         // SamplesPerPixel
    // All rows form one strip, so one offset and one byte count, 8 * 8 = 64, cover the pixels.
    tiff.addShort(ifd0, 278, Side);                      // RowsPerStrip
    tiff.addLong(ifd0, 279, Side * Side);                // StripByteCounts
    return tiff.build();
}

} // namespace testsupport
