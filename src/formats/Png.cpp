#include "CaptureDate.h"
#include "IsoBoxes.h"

#include <algorithm>

namespace formats {

exif::Facts PngFacts(exif::ByteSource& source)
{
    static constexpr std::uint8_t Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto signature = source.Bytes(0, sizeof Signature);
    if (signature.empty() || !std::equal(signature.begin(), signature.end(), Signature))
        return {};
    // Chunks: a big-endian length, a type, the data and a CRC. eXIf may come anywhere
    // between IHDR and IEND, so every chunk header is read until one of them.
    Cursor in(source, sizeof Signature, source.Size());
    while (in.Ok()) {
        const std::uint64_t length = in.Number(4);
        const std::uint64_t type = in.Number(4);
        if (!in.Ok() || type == FourCC("IEND"))
            return {};
        if (type == FourCC("eXIf"))
            return exif::TiffFacts(source, in.Pos(), std::min(length, source.Size() - in.Pos()));
        in.Skip(length + 4);
    }
    return {};
}

} // namespace formats
