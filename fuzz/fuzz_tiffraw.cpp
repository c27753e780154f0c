// libFuzzer target of the reader of TIFF-based RAW, its date, its camera and its preview.
#include "FuzzReader.h"
#include "formats/CaptureDate.h"

FuzzFound FuzzRead(exif::ByteSource& source)
{
    return {exif::ExifFacts(source, exif::FormatOfContent(source)),
            formats::TiffRawPreview(source)};
}
