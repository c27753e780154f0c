#include "EmbeddedJpeg.h"
#include "IsoBoxes.h"

namespace formats {

std::optional<JpegFrame> DecodableJpegFrame(exif::ByteSource& source, std::uint64_t offset,
                                            std::uint64_t length)
{
    const std::uint64_t size = source.Size();
    if (offset > size || length > size - offset)
        return std::nullopt;
    // Marker segments are big-endian like boxes: the cursor reads them as well.
    Cursor in(source, offset, offset + length);
    if (in.Number(2) != 0xffd8)
        return std::nullopt;
    while (in.Ok()) {
        if (in.Number(1) != 0xff)
            return std::nullopt;
        std::uint64_t m = in.Number(1);
        while (m == 0xff && in.Ok()) // fill bytes
            m = in.Number(1);
        if (!in.Ok() || m == 0x00 || m == 0xd8 || m == 0xd9 || m == 0xda)
            return std::nullopt; // broken, or no frame before the scan
        if (m == 0x01 || (m >= 0xd0 && m <= 0xd7))
            continue; // no length
        const std::uint64_t segment = in.Number(2);
        if (segment < 2)
            return std::nullopt;
        const bool frame = m >= 0xc0 && m <= 0xcf && m != 0xc4 && m != 0xc8 && m != 0xcc;
        if (!frame) {
            in.Skip(segment - 2);
            continue;
        }
        // Baseline, extended and progressive Huffman frames only.
        if (m > 0xc2)
            return std::nullopt;
        in.Skip(1); // sample precision
        const auto height = int(in.Number(2));
        const auto width = int(in.Number(2));
        if (!in.Ok() || width == 0 || height == 0)
            return std::nullopt;
        return JpegFrame{width, height};
    }
    return std::nullopt;
}

} // namespace formats
