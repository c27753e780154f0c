#pragma once

#include "Kinds.h"
#include "naming/ExifReader.h"

#include <string>

// Readers of the capture date of each kind of file. Each reads only the few bytes it needs
// (headers, boxes, the EXIF block), checks every offset and count against the file's size, and
// gives the date as EXIF writes it ("YYYY:MM:DD HH:MM:SS"), or the empty text when there is
// none or the file is broken.
namespace formats {

// The capture date of a file of `kind`, read when its content is of that kind.
std::string CaptureDateText(exif::ByteSource& source, Kind kind);

// HEIF, HEIC, AVIF: the EXIF of the "Exif" item that meta/iinf names and meta/iloc places.
std::string HeifDateText(exif::ByteSource& source);

// Canon CR3: the Exif IFD that the CMT2 box holds.
std::string Cr3DateText(exif::ByteSource& source);

// Fujifilm RAF: the EXIF of the JPEG it embeds.
std::string RafDateText(exif::ByteSource& source);

// PNG: its eXIf chunk.
std::string PngDateText(exif::ByteSource& source);

// WebP: its EXIF chunk.
std::string WebpDateText(exif::ByteSource& source);

// QuickTime and MP4: com.apple.quicktime.creationdate as written (the camera's own clock),
// else the movie header's creation time, which counts UTC seconds since 1904, in local time.
std::string VideoDateText(exif::ByteSource& source);

} // namespace formats
