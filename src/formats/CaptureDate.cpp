#include "CaptureDate.h"

namespace formats {

namespace {

// JPEG and TIFF are read only when their content is what the extension says.
std::string ExifDateText(exif::ByteSource& source, exif::Format format)
{
    return exif::FormatOfContent(source) == format ? exif::DateTimeOriginal(source, format)
                                                   : std::string();
}

} // namespace

std::string CaptureDateText(exif::ByteSource& source, Kind kind)
{
    switch (kind) {
    case Kind::Jpeg:
        return ExifDateText(source, exif::Format::Jpeg);
    case Kind::Tiff:
    case Kind::TiffRaw:
        return ExifDateText(source, exif::Format::Tiff);
    case Kind::Raf:
        return RafDateText(source);
    case Kind::Heif:
        return HeifDateText(source);
    case Kind::Cr3:
        return Cr3DateText(source);
    case Kind::Png:
        return PngDateText(source);
    case Kind::Webp:
        return WebpDateText(source);
    case Kind::Video:
        return VideoDateText(source);
    case Kind::Unknown:
        break;
    }
    return {};
}

} // namespace formats
