#pragma once

#include <string_view>

// The kinds of photo and video files the program dates and shows, told by their extension.
namespace formats {

enum class Kind
{
    Unknown,
    Jpeg,
    Tiff,    // a plain TIFF picture
    TiffRaw, // a camera RAW file built on TIFF (NEF, DNG, CR2, RW2, ORF, ...)
    Raf,     // Fujifilm RAW
    Heif,    // HEIF, HEIC and AVIF
    Cr3,     // Canon RAW in ISO base media boxes
    Png,
    Webp,
    Video // QuickTime and MP4
};

// The kind that an extension (without its dot, any letter case) names.
Kind KindOfExtension(std::string_view extension);

// The kind of a file name or path: the extension after its last dot, when that dot comes after
// the last "/".
Kind KindOfName(std::string_view name);

} // namespace formats
