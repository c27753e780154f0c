// libFuzzer target of the reader of QuickTime and MP4.
#include "FuzzReader.h"
#include "formats/CaptureDate.h"

FuzzFound FuzzRead(exif::ByteSource& source)
{
    return {formats::VideoFacts(source), {}};
}
