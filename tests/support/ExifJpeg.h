#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <optional>

// Builders of real picture files with chosen EXIF data, for tests.
//
//   ExifSpec spec;
//   spec.bigEndian = true;
//   spec.dateTimeOriginal = QByteArray("2009:06:28 14:03:11", 20); // keeps the closing zero
//   spec.orientation = 6;
//   WriteFile(dir.filePath("a.jpg"), ExifJpeg(spec));
//
// Raw pieces (ExifPayload, XmpPayload, Segment, PlainJpeg, SpliceAfterSoi) make files with
// several APP1 segments, or broken ones: chop or patch the bytes they return.
namespace testsupport {

// What goes into the TIFF structure of an Exif block. Texts are written byte for byte as
// given: add the closing zero byte yourself. A value of up to 4 bytes sits inline in its
// entry, a longer one at an offset after the directories.
struct ExifSpec
{
    bool bigEndian = false;                     // "MM" byte order when set, else "II"
    std::optional<QByteArray> model;            // IFD0 tag 0x0110, ASCII
    std::optional<quint16> orientation;         // IFD0 tag 0x0112, SHORT
    std::optional<QByteArray> dateTime;         // IFD0 tag 0x0132, ASCII
    std::optional<QByteArray> dateTimeOriginal; // Exif IFD tag 0x9003, ASCII
    bool exifIfd = true;                        // write IFD0 tag 0x8769 and the Exif IFD
    std::optional<quint32> exifIfdPointer;      // replaces the value of tag 0x8769
};

// The TIFF structure: 8-byte header, IFD0 at offset 8, the Exif IFD right after IFD0, then
// the values that do not fit inline. Entries are in ascending tag order; each IFD ends with a
// zero next-IFD offset.
QByteArray ExifTiff(const ExifSpec& spec);

// The data of an Exif APP1 segment: "Exif\0\0" followed by ExifTiff(spec).
QByteArray ExifPayload(const ExifSpec& spec);

// The data of an XMP APP1 segment (Adobe namespace header and a small packet).
QByteArray XmpPayload();

// One marker segment: FF, marker, big-endian length (payload size + 2), payload.
QByteArray Segment(quint8 marker, const QByteArray& payload);

// A real JPEG written by Qt from `image`; a null image gives a small 16x8 picture whose left
// half is red and right half blue, so a turned picture can be told from an upright one.
QByteArray PlainJpeg(const QImage& image = {});

// `jpeg` with `segments` (whole segments, as Segment makes them) inserted right after its SOI
// marker, in the order given.
QByteArray SpliceAfterSoi(const QByteArray& jpeg, const QList<QByteArray>& segments);

// A real JPEG with one Exif APP1 segment made from `spec` right after SOI.
QByteArray ExifJpeg(const ExifSpec& spec, const QImage& image = {});

// A small uncompressed TIFF picture (8x8, 8-bit grey) whose IFD0 also carries the tags of
// `spec` and points to its Exif IFD.
QByteArray TiffFile(const ExifSpec& spec);

} // namespace testsupport
