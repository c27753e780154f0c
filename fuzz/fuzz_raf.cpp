// libFuzzer target of the reader of Fujifilm RAF, its date and its preview.
#include "FuzzReader.h"
#include "formats/CaptureDate.h"

FuzzFound FuzzRead(exif::ByteSource& source)
{
    return {formats::RafDateText(source), formats::RafPreview(source)};
}
