// libFuzzer target of the reader of WebP.
#include "FuzzReader.h"
#include "formats/CaptureDate.h"

FuzzFound FuzzRead(exif::ByteSource& source)
{
    return {formats::WebpFacts(source), {}};
}
