#pragma once

#include "naming/ExifReader.h"

#include <optional>

// Where the JPEG preview that a RAW file embeds lies, found without decoding anything, so that
// the preview can show it in place of the RAW data.
namespace formats {

struct EmbeddedJpeg
{
    std::uint64_t Offset = 0;
    std::uint64_t Length = 0;
    // The EXIF orientation (1 to 8) that the RAW file gives its picture; 0 when it gives none,
    // and the JPEG's own EXIF, if any, tells.
    int Orientation = 0;
    friend bool operator==(const EmbeddedJpeg&, const EmbeddedJpeg&) = default;
};

// The frame of a JPEG: its size in pixels, from its start-of-frame marker.
struct JpegFrame
{
    int Width = 0;
    int Height = 0;
};

// The frame of the JPEG of `length` bytes at `offset`, when it is one that common decoders
// read (baseline, extended or progressive, Huffman-coded); nothing for lossless and arithmetic
// JPEGs, as RAW data is often stored, and for anything broken.
std::optional<JpegFrame> DecodableJpegFrame(exif::ByteSource& source, std::uint64_t offset,
                                            std::uint64_t length);

// A RAW file built on TIFF: the largest decodable JPEG that IFD0, the IFDs chained to it and
// their SubIFDs hold (as a strip, through JPEGInterchangeFormat, or Panasonic's JpgFromRaw),
// with IFD0's orientation.
std::optional<EmbeddedJpeg> TiffRawPreview(exif::ByteSource& source);

// A Fujifilm RAF file: the JPEG that its header points to.
std::optional<EmbeddedJpeg> RafPreview(exif::ByteSource& source);

// A Canon CR3 file: the JPEG of its PRVW box.
std::optional<EmbeddedJpeg> Cr3Preview(exif::ByteSource& source);

} // namespace formats
