/*
 * Locates the JPEG embedded in a RAF file through a pointer at a fixed place in the header.
 * RafJpeg checks the magic and the range, and both public functions start from its result:
 * RafFacts reads the JPEG's metadata, and RafPreview reports its place in the whole file.
 */
#include "CaptureDate.h"
#include "EmbeddedJpeg.h"
#include "IsoBoxes.h"
#include "SliceSource.h"

#include <algorithm>

namespace formats {

namespace {

constexpr std::string_view RafMagic = "FUJIFILMCCD-RAW ";
// The header's directory: the embedded JPEG's offset and length, big-endian.
constexpr std::uint64_t JpegPointer = 84;

// Where the embedded JPEG lies, within the file.
std::optional<EmbeddedJpeg> RafJpeg(exif::ByteSource& source)
{
    const auto magic = source.Bytes(0, RafMagic.size());
    if (magic.empty() || !std::equal(magic.begin(), magic.end(), RafMagic.begin()))
        return std::nullopt;
    Cursor in(source, JpegPointer, source.Size());
    const std::uint64_t offset = in.Number(4);
    const std::uint64_t length = in.Number(4);
    if (!in.Ok() || offset > source.Size() || length > source.Size() - offset)
        return std::nullopt;
    return EmbeddedJpeg{offset, length, 0};
}

} // namespace

exif::Facts RafFacts(exif::ByteSource& source)
{
    const std::optional<EmbeddedJpeg> jpeg = RafJpeg(source);
    if (!jpeg)
        return {};
    // Seen through the slice, the JPEG starts at offset 0, as FormatOfContent and ExifFacts get no
    // offset to add.
    SliceSource embedded(source, jpeg->Offset, jpeg->Length);
    return exif::ExifFacts(embedded, exif::FormatOfContent(embedded) == exif::Format::Jpeg
                                         ? exif::Format::Jpeg
                                         : exif::Format::Unknown);
}

std::optional<EmbeddedJpeg> RafPreview(exif::ByteSource& source)
{
    const std::optional<EmbeddedJpeg> jpeg = RafJpeg(source);
    // The range alone proves little: the preview is given only when a frame with a size can be
    // read from it.
    if (!jpeg || !DecodableJpegFrame(source, jpeg->Offset, jpeg->Length))
        return std::nullopt;
    return jpeg;
}

} // namespace formats
