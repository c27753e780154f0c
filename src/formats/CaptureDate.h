#pragma once

#include "Kinds.h"
#include "naming/ExifReader.h"

#include <string>

// Readers of the capture date and the camera model of each kind of file. Each reads only the few
// bytes it needs (headers, boxes, the EXIF block), checks every offset and count against the
// file's size, and gives the date as EXIF writes it ("YYYY:MM:DD HH:MM:SS") and the model as
// written, each the empty text when there is none or the file is broken.
namespace formats {

// The capture date and camera of a file of `kind`, read when its content is of that kind.
exif::Facts CaptureFacts(exif::ByteSource& source, Kind kind);

// HEIF, HEIC, AVIF: the EXIF of the "Exif" item that meta/iinf names and meta/iloc places.
exif::Facts HeifFacts(exif::ByteSource& source);

// Canon CR3: the Exif IFD that the CMT2 box holds, IFD0 (the model) in CMT1.
exif::Facts Cr3Facts(exif::ByteSource& source);

// Fujifilm RAF: the EXIF of the JPEG it embeds.
exif::Facts RafFacts(exif::ByteSource& source);

// PNG: its eXIf chunk.
exif::Facts PngFacts(exif::ByteSource& source);

// WebP: its EXIF chunk.
exif::Facts WebpFacts(exif::ByteSource& source);

// QuickTime and MP4: com.apple.quicktime.creationdate as written (the camera's own clock),
// else the movie header's creation time, which counts UTC seconds since 1904, in local time;
// com.apple.quicktime.model names the camera.
exif::Facts VideoFacts(exif::ByteSource& source);

} // namespace formats
