// libFuzzer target of the reader of Canon CR3, its date and its preview.
#include "FuzzReader.h"
#include "formats/CaptureDate.h"

FuzzFound FuzzRead(exif::ByteSource& source)
{
    return {formats::Cr3Facts(source), formats::Cr3Preview(source)};
}
