// libFuzzer target of the reader of PNG.
#include "FuzzReader.h"
#include "formats/CaptureDate.h"

FuzzFound FuzzRead(exif::ByteSource& source)
{
    return {formats::PngFacts(source), {}};
}
