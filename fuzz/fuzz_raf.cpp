// libFuzzer target of the reader of Fujifilm RAF, its date and its preview.
#include "FuzzReader.h"
#include "formats/CaptureDate.h"

FuzzFound FuzzRead(exif::ByteSource& source)
{
    return {formats::RafFacts(source), formats::RafPreview(source)};
}
