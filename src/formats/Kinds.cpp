/*
 * Maps the extension of a file name to a Kind by searching one table of blank-separated words.
 * KindOfName cuts out the text after the last dot and hands it to KindOfExtension, which compares
 * it with each word; Unknown is the answer when none fits.
 */
#include "Kinds.h"

#include <algorithm>
#include <array>

namespace formats {

namespace {

struct KindRow
{
    Kind kind;
    std::string_view extensions; // in lower case, each followed by a blank
};

// The one table of kinds, per extension.
constexpr std::array<KindRow, 9> Table = {{
    {Kind::Jpeg, "jpg jpeg jpe jfif "},
    {Kind::Tiff, "tif tiff "},
    {Kind::TiffRaw, "dng nef nrw arw srf sr2 cr2 orf pef rw2 srw erf 3fr iiq mos "},
    {Kind::Raf, "raf "},
    {Kind::Heif, "heic heif hif avif "},
    {Kind::Cr3, "cr3 "},
    {Kind::Png, "png "},
    {Kind::Webp, "webp "},
    {Kind::Video, "mov mp4 m4v 3gp "},
}};

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool SameLetters(std::string_view a, std::string_view lower)
{
    return a.size() == lower.size() && std::equal(a.begin(), a.end(), lower.begin(),
                                                  [](char x, char y) { return Lower(x) == y; });
}

} // namespace

Kind KindOfExtension(std::string_view extension)
{
    for (const KindRow& row : Table) {
        // A word is found by the blank that ends it, so the last one needs its blank too: in "tif
        // tiff " the blanks are at 3 and 8, and `at` goes 0, 4, 9.
        for (std::size_t at = 0, blank;
             (blank = row.extensions.find(' ', at)) != row.extensions.npos; at = blank + 1) {
            if (SameLetters(extension, row.extensions.substr(at, blank - at)))
                return row.kind;
        }
    }
    return Kind::Unknown;
}

Kind KindOfName(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || name.find('/', dot) != std::string_view::npos)
        return Kind::Unknown;
    return KindOfExtension(name.substr(dot + 1));
}

} // namespace formats
