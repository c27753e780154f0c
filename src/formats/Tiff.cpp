/*
 * Decodes a TIFF header, its directories and their values in the byte order the header declares.
 * Open has to succeed before the other calls mean anything, as it sets both the byte order used by
 * U16 and U32 and the offset of the first IFD. Find and ReadIfd copy entries out, and Number and
 * Text turn them into values, following the offset when a value is not inline. Reads go through
 * Bytes, which checks them against the structure's size and adds its base.
 */
#include "Tiff.h"

#include <cstring>

namespace formats {

namespace {

enum : std::uint16_t
{
    TypeByte = 1,
    TypeAscii = 2,
    TypeShort = 3,
    TypeLong = 4,
    TypeUndefined = 7,
    TypeIfd = 13
};

constexpr std::uint16_t TagOrientation = 0x0112;

constexpr std::uint16_t MagicTiff = 42;
constexpr std::uint16_t MagicPanasonic = 0x55;
constexpr std::uint16_t MagicOlympus = 0x4f52;  // "RO" read in the file's byte order
constexpr std::uint16_t MagicOlympusS = 0x5352; // "RS"

} // namespace

bool Tiff::Open()
{
    const auto header = Bytes(0, 8);
    if (header.empty())
        return false;
    if (header[0] == 'I' && header[1] == 'I')
        big = false;
    else if (header[0] == 'M' && header[1] == 'M')
        big = true;
    else
        return false;
    // Needs the byte order set just above: 42 is stored as 2a 00 after "II" and as 00 2a after
    // "MM".
    const std::uint16_t magic = U16(header.data() + 2);
    if (magic != MagicTiff && magic != MagicPanasonic && magic != MagicOlympus &&
        magic != MagicOlympusS)
        return false;
    first = U32(header.data() + 4);
    return true;
}

std::optional<Tiff::Entry> Tiff::Find(std::uint32_t ifd, std::uint16_t tag)
{
    const auto countBytes = Bytes(ifd, 2);
    if (countBytes.empty())
        return std::nullopt;
    const std::uint64_t count = U16(countBytes.data());
    // When the entries are not all there the span is empty, so the loop does not run and the tag
    // counts as not found.
    const auto entries = Bytes(std::uint64_t(ifd) + 2, 12 * count);
    for (std::uint64_t i = 0; i < entries.size() / 12; ++i) {
        const std::uint8_t* p = entries.data() + 12 * i;
        if (U16(p) == tag) {
            Entry e;
            std::memcpy(e.data(), p, e.size());
            return e;
        }
    }
    return std::nullopt;
}

std::optional<Tiff::Directory> Tiff::ReadIfd(std::uint32_t ifd)
{
    const auto countBytes = Bytes(ifd, 2);
    if (countBytes.empty())
        return std::nullopt;
    const std::uint64_t count = U16(countBytes.data());
    Directory dir;
    // Bytes answers a request for 0 bytes like a failed read, so an IFD without entries skips it
    // and still yields its Next.
    if (count > 0) {
        // The whole directory at once: one read for the file source.
        const auto entries = Bytes(std::uint64_t(ifd) + 2, 12 * count);
        if (entries.empty())
            return std::nullopt;
        dir.Entries.resize(count);
        for (std::uint64_t i = 0; i < count; ++i)
            std::memcpy(dir.Entries[i].data(), entries.data() + 12 * i, 12);
    }
    // The link follows the last entry: an IFD at 8 with 3 entries has it at 8 + 2 + 36 = 46. If it
    // cannot be read, the entries are still returned and the chain ends here.
    const auto next = Bytes(std::uint64_t(ifd) + 2 + 12 * count, 4);
    dir.Next = next.empty() ? 0 : U32(next.data());
    return dir;
}

std::optional<std::uint32_t> Tiff::Number(const Entry& e, std::uint32_t index)
{
    const std::uint16_t type = Type(e);
    // Width 0 stands for the types that are not read as numbers.
    const std::uint64_t width = type == TypeShort ? 2 : type == TypeLong || type == TypeIfd ? 4 : 0;
    if (width == 0 || index >= Count(e))
        return std::nullopt;
    const std::uint8_t* p;
    // The size of all values together decides where they are. Two SHORTs fill the 4 inline bytes,
    // with index 1 at byte 10 of the entry; three need 6 bytes, so index 1 is read at the offset
    // plus 2.
    if (width * Count(e) <= 4) {
        p = e.data() + 8 + width * index;
    } else {
        const auto value = Bytes(std::uint64_t(Offset(e)) + width * index, width);
        if (value.empty())
            return std::nullopt;
        p = value.data();
    }
    return width == 2 ? U16(p) : U32(p);
}

std::string Tiff::Text(const Entry& e)
{
    const std::uint16_t type = Type(e);
    if (type != TypeByte && type != TypeAscii && type != TypeUndefined)
        return {};
    const std::uint32_t n = Count(e);
    std::string text;
    if (n <= 4) {
        text.assign(reinterpret_cast<const char*>(e.data() + 8), n);
    } else {
        const auto value = Bytes(Offset(e), n);
        text.assign(reinterpret_cast<const char*>(value.data()), value.size());
    }
    // For text of zero bytes alone the search gives npos, and adding 1 wraps to 0, so everything
    // is erased.
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

int Tiff::Orientation(std::uint32_t ifd)
{
    const std::optional<Entry> entry = Find(ifd, TagOrientation);
    const std::uint32_t value = entry ? Number(*entry).value_or(0) : 0;
    return value >= 1 && value <= 8 ? int(value) : 0;
}

std::span<const std::uint8_t> Tiff::Bytes(std::uint64_t offset, std::uint64_t n)
{
    // The offset is compared first, so that size - offset cannot wrap below zero.
    if (n == 0 || offset > size || n > size - offset || n > SIZE_MAX)
        return {};
    return source.Bytes(base + offset, std::size_t(n));
}

} // namespace formats
