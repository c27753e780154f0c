/*
 * Finds a picture's capture date and camera model by walking its container structure.
 * FormatOfContent picks the format and ExifFacts branches on it; the JPEG walk hands its Exif
 * block to TiffFacts, which also takes a whole TIFF file directly. Bytes come through a
 * ByteSource, whose spans last only until the next call, so each is used up before another is
 * asked for. Missing or broken data leaves facts empty instead of raising an error.
 */
#include "ExifReader.h"

#include "formats/Tiff.h"

#include <algorithm>

namespace exif {

namespace {

constexpr std::uint16_t TagExifIfd = 0x8769;
constexpr std::uint16_t TagDateTimeOriginal = 0x9003;
constexpr std::uint16_t TagModel = 0x0110;
// A longer model could not stand in a file name: it is not read.
constexpr std::uint32_t MaxModel = 255;

Facts JpegFacts(ByteSource& source)
{
    static constexpr std::uint8_t ExifHeader[] = {'E', 'x', 'i', 'f', 0};
    std::uint64_t pos = 2; // after SOI
    for (;;) {
        const auto marker = source.Bytes(pos, 2);
        if (marker.empty() || marker[0] != 0xff)
            return {};
        const std::uint8_t m = marker[1];
        // Moving by one byte makes the second FF the start of the next pair: FF FF E1 is read
        // again as FF E1.
        if (m == 0xff) { // fill byte before a marker
            ++pos;
            continue;
        }
        if (m == 0xda || m == 0xd9 || m == 0xd8 || m == 0x00) // start of scan, end, or broken
            return {};
        if (m == 0x01 || (m >= 0xd0 && m <= 0xd7)) { // markers without a length
            pos += 2;
            continue;
        }
        const auto lengthBytes = source.Bytes(pos + 2, 2);
        if (lengthBytes.empty())
            return {};
        const std::uint16_t length = std::uint16_t(lengthBytes[0] << 8 | lengthBytes[1]);
        // The length counts its own two bytes, so a smaller one is broken, and the subtraction
        // below would wrap.
        if (length < 2)
            return {};
        const std::uint64_t dataSize = length - 2u;
        if (m == 0xe1 && dataSize >= sizeof ExifHeader) {
            const auto head = source.Bytes(pos + 4, sizeof ExifHeader);
            if (head.empty())
                return {};
            if (std::equal(head.begin(), head.end(), std::begin(ExifHeader))) {
                // The TIFF structure follows the 6-byte header "Exif\0\0".
                const std::uint64_t tiffSize = dataSize >= 6 ? dataSize - 6 : 0;
                // The base is the TIFF header itself, since the offsets inside the structure count
                // from there; the size keeps the reader within this segment.
                return TiffFacts(source, pos + 4 + 6, tiffSize);
            }
        }
        // Marker plus length: a length of 16 means 14 data bytes and the next marker 18 bytes on.
        // An APP1 segment with another header, such as XMP, is stepped over here too.
        pos += 2 + length;
    }
}

} // namespace

Facts TiffFacts(ByteSource& source, std::uint64_t base, std::uint64_t size)
{
    formats::Tiff tiff(source, base, size);
    if (!tiff.Open())
        return {};
    Facts facts;
    if (const auto model = tiff.Find(tiff.FirstIfd(), TagModel);
        model && tiff.Count(*model) <= MaxModel)
        facts.Model = tiff.Text(*model);
    // The model is already stored by now, so a picture without a usable Exif pointer still gives
    // its camera.
    const auto pointer = tiff.Find(tiff.FirstIfd(), TagExifIfd);
    // The pointer is one LONG (or IFD) value, held inline.
    if (!pointer || (tiff.Type(*pointer) != 4 && tiff.Type(*pointer) != 13) ||
        tiff.Count(*pointer) != 1)
        return facts;
    if (const auto date = tiff.Find(tiff.Offset(*pointer), TagDateTimeOriginal))
        facts.Date = tiff.Text(*date);
    return facts;
}

std::span<const std::uint8_t> BufferSource::Bytes(std::uint64_t offset, std::size_t n)
{
    // The offset is tested first so that the subtraction cannot wrap. With 10 bytes held, offset 8
    // and n 4, 4 exceeds the 2 left and the span is empty.
    if (n == 0 || offset > data.size() || n > data.size() - offset)
        return {};
    return data.subspan(std::size_t(offset), n);
}

Format FormatOfContent(ByteSource& source)
{
    const auto head = source.Bytes(0, 2);
    if (head.empty())
        return Format::Unknown;
    if (head[0] == 0xff && head[1] == 0xd8)
        return Format::Jpeg;
    // The header of the TIFF structure decides, RAW magics included.
    formats::Tiff tiff(source, 0, 8);
    return tiff.Open() ? Format::Tiff : Format::Unknown;
}

Facts ExifFacts(ByteSource& source, Format format)
{
    switch (format) {
    case Format::Jpeg:
        return JpegFacts(source);
    case Format::Tiff:
        return TiffFacts(source, 0, source.Size());
    case Format::Unknown:
        break;
    }
    return {};
}

std::string DateTimeOriginal(ByteSource& source, Format format)
{
    return ExifFacts(source, format).Date;
}

std::string DateTimeOriginal(std::span<const std::uint8_t> data)
{
    BufferSource source(data);
    return DateTimeOriginal(source, FormatOfContent(source));
}

} // namespace exif
