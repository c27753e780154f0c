/*
 * Picks the reader of capture date and camera model that fits a file's kind. JPEG and TIFF go to
 * the general EXIF reader, once their content is checked; the other known kinds have readers of
 * their own.
 */
#include "CaptureDate.h"

namespace formats {

namespace {

// JPEG and TIFF are read only when their content is what the extension says.
exif::Facts ExifFileFacts(exif::ByteSource& source, exif::Format format)
{
    // A file of Kind::Jpeg that holds TIFF content gets empty facts, not a second try as TIFF.
    return exif::FormatOfContent(source) == format ? exif::ExifFacts(source, format)
                                                   : exif::Facts();
}

} // namespace

exif::Facts CaptureFacts(exif::ByteSource& source, Kind kind)
{
    switch (kind) {
    case Kind::Jpeg:
        return ExifFileFacts(source, exif::Format::Jpeg);
    case Kind::Tiff:
    case Kind::TiffRaw:
        return ExifFileFacts(source, exif::Format::Tiff);
    case Kind::Raf:
        return RafFacts(source);
    case Kind::Heif:
        return HeifFacts(source);
    case Kind::Cr3:
        return Cr3Facts(source);
    case Kind::Png:
        return PngFacts(source);
    case Kind::Webp:
        return WebpFacts(source);
    case Kind::Video:
        return VideoFacts(source);
    case Kind::Unknown:
        break;
    }
    return {};
}

} // namespace formats
