// libFuzzer target of the reader of TIFF-based RAW, its date and its preview.
#include "FuzzReader.h"
#include "formats/CaptureDate.h"

FuzzFound FuzzRead(exif::ByteSource& source)
{
    return {exif::DateTimeOriginal(source, exif::FormatOfContent(source)),
            formats::TiffRawPreview(source)};
}
