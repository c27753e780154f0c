#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// A small reader of the EXIF capture date (DateTimeOriginal) and camera model in JPEG and TIFF
// files. It reads
// only the bytes it needs through a ByteSource, never decodes pixels, and checks every offset,
// count and length against the data: a broken file gives the empty text.
namespace exif {

// Random access to the bytes of a file or a buffer.
class ByteSource
{
public:
    virtual ~ByteSource() = default;
    // Exactly `n` (> 0) bytes at `offset`, valid until the next call, or an empty span when
    // they are not all there.
    virtual std::span<const std::uint8_t> Bytes(std::uint64_t offset, std::size_t n) = 0;
    // The number of bytes there are; 0 when it cannot be told.
    virtual std::uint64_t Size() = 0;
};

// A ByteSource over bytes held in memory.
class BufferSource final : public ByteSource
{
public:
    explicit BufferSource(std::span<const std::uint8_t> data) : data(data) {}
    std::span<const std::uint8_t> Bytes(std::uint64_t offset, std::size_t n) override;
    std::uint64_t Size() override { return data.size(); }

private:
    std::span<const std::uint8_t> data;
};

// What a picture's EXIF tells about it, as written, trailing zero bytes removed.
struct Facts
{
    std::string Date;  // DateTimeOriginal
    std::string Model; // the camera, IFD0's Model
    friend bool operator==(const Facts&, const Facts&) = default;
};

enum class Format
{
    Unknown,
    Jpeg,
    Tiff
};

// The format identified from the first bytes: FF D8 for JPEG, the header of a TIFF structure
// ("II*\0", "MM\0*", or the magic of a RAW file built on TIFF) for TIFF.
Format FormatOfContent(ByteSource& source);

// The DateTimeOriginal text (tag 0x9003 of the Exif IFD that tag 0x8769 of IFD0 points to)
// with trailing zero bytes removed; empty when the format is unknown, or the tag, the Exif IFD
// or the EXIF data is missing or broken. In a JPEG only the first APP1 segment whose data
// begins with "Exif\0" counts, and the walk stops at the start of scan.
std::string DateTimeOriginal(ByteSource& source, Format format);

// The same for a whole file held in memory, its format taken from its content.
std::string DateTimeOriginal(std::span<const std::uint8_t> data);

// The date and the camera model, read in the same walk as the date alone.
Facts ExifFacts(ByteSource& source, Format format);

// The facts of a TIFF structure at `base` holding `size` bytes (as an Exif block holds it).
Facts TiffFacts(ByteSource& source, std::uint64_t base, std::uint64_t size);

} // namespace exif
