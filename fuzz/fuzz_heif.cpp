// libFuzzer target of the reader of HEIF, HEIC and AVIF.
#include "FuzzReader.h"
#include "formats/CaptureDate.h"

FuzzFound FuzzRead(exif::ByteSource& source)
{
    return {formats::HeifFacts(source), {}};
}
