#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// A small reader of the EXIF capture date (DateTimeOriginal) in JPEG and TIFF files. It reads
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
};

// A ByteSource over bytes held in memory.
class BufferSource final : public ByteSource
{
public:
    explicit BufferSource(std::span<const std::uint8_t> data) : data(data) {}
    std::span<const std::uint8_t> Bytes(std::uint64_t offset, std::size_t n) override;

private:
    std::span<const std::uint8_t> data;
};

enum class Format
{
    Unknown,
    Jpeg,
    Tiff
};

// The format named by a file extension (without its dot, any letter case).
Format FormatOfExtension(std::string_view extension);

// The format identified from the first bytes: FF D8 for JPEG, "II*\0" or "MM\0*" for TIFF.
Format FormatOfContent(ByteSource& source);

// The DateTimeOriginal text (tag 0x9003 of the Exif IFD that tag 0x8769 of IFD0 points to)
// with trailing zero bytes removed; empty when the format is unknown, or the tag, the Exif IFD
// or the EXIF data is missing or broken. In a JPEG only the first APP1 segment whose data
// begins with "Exif\0" counts, and the walk stops at the start of scan.
std::string DateTimeOriginal(ByteSource& source, Format format);

// The same for a whole file held in memory, its format taken from its content.
std::string DateTimeOriginal(std::span<const std::uint8_t> data);

} // namespace exif
