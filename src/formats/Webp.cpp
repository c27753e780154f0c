/*
 * Searches a WebP file for its EXIF chunk and passes the chunk's data to exif::TiffFacts. After
 * checking the 12-byte header, WebpFacts steps over the chunks up to the end that the RIFF size
 * states, or the end of the source if that comes first.
 */
#include "CaptureDate.h"

#include <algorithm>

namespace formats {

namespace {

std::uint32_t U32Le(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

bool Is(std::span<const std::uint8_t> bytes, std::string_view text)
{
    return std::equal(bytes.begin(), bytes.end(), text.begin(), text.end());
}

} // namespace

exif::Facts WebpFacts(exif::ByteSource& source)
{
    const auto header = source.Bytes(0, 12);
    if (header.empty() || !Is(header.first(4), "RIFF") || !Is(header.subspan(8), "WEBP"))
        return {};
    // RIFF chunks: a type, a little-endian size, the data padded to an even size.
    const std::uint64_t end =
        std::min<std::uint64_t>(8 + std::uint64_t(U32Le(&header[4])), source.Size());
    std::uint64_t pos = 12;
    // A chunk's size can carry pos past the end, so that is tested before subtracting.
    while (pos <= end && end - pos >= 8) {
        const auto chunk = source.Bytes(pos, 8);
        if (chunk.empty())
            return {};
        const std::uint64_t size = U32Le(&chunk[4]);
        if (Is(chunk.first(4), "EXIF"))
            return exif::TiffFacts(source, pos + 8, std::min(size, end - pos - 8));
        // A chunk of size 5 takes 8 + 5 + 1 = 14 bytes.
        pos += 8 + size + (size & 1);
    }
    return {};
}

} // namespace formats
