#pragma once

#include "naming/ExifReader.h"

#include <array>
#include <optional>
#include <vector>

namespace formats {

// A TIFF structure that starts at `base` in a source and holds `size` bytes: its header, its
// directories (IFDs) and their values, each read only when asked for and checked against the
// size. Offsets are counted from `base`, as inside the structure.
class Tiff
{
public:
    // One 12-byte directory entry, copied out of the source.
    using Entry = std::array<std::uint8_t, 12>;

    Tiff(exif::ByteSource& source, std::uint64_t base, std::uint64_t size)
        : source(source), base(base), size(size)
    {
    }

    // Reads the header: "II" or "MM", then 42, or the magic of a RAW file built on TIFF
    // (Panasonic's 0x55, Olympus's "RO" and "RS"). False when it is none of these.
    bool Open();
    std::uint32_t FirstIfd() const { return first; }

    // The first entry of the IFD at `ifd` with `tag`.
    std::optional<Entry> Find(std::uint32_t ifd, std::uint16_t tag);

    // The entries of the IFD at `ifd`, copied out of the source, and the offset of the next
    // IFD of the chain (0 when there is none or it cannot be read). Nothing when the IFD
    // cannot be read.
    struct Directory
    {
        std::vector<Entry> Entries;
        std::uint32_t Next = 0;
    };
    std::optional<Directory> ReadIfd(std::uint32_t ifd);

    std::uint16_t Tag(const Entry& e) const { return U16(e.data()); }
    std::uint16_t Type(const Entry& e) const { return U16(e.data() + 2); }
    std::uint32_t Count(const Entry& e) const { return U32(e.data() + 4); }
    // The value field read as an offset (or as one LONG held inline).
    std::uint32_t Offset(const Entry& e) const { return U32(e.data() + 8); }

    // Value `index` of a SHORT, LONG or IFD entry, inline or at its offset.
    std::optional<std::uint32_t> Number(const Entry& e, std::uint32_t index = 0);

    // The bytes of a text value (BYTE, ASCII or UNDEFINED), inline when they fit in four bytes,
    // else at an offset, with trailing zero bytes removed; other types are no text.
    std::string Text(const Entry& e);

    // The Orientation tag of the IFD at `ifd`, 1 to 8; 0 when it is missing or out of range.
    int Orientation(std::uint32_t ifd);

    // `n` bytes at `offset` inside the structure, or nothing when they are not all there.
    std::span<const std::uint8_t> Bytes(std::uint64_t offset, std::uint64_t n);

    std::uint64_t Base() const { return base; }
    std::uint64_t Size() const { return size; }

private:
    std::uint16_t U16(const std::uint8_t* p) const
    {
        return big ? std::uint16_t(p[0] << 8 | p[1]) : std::uint16_t(p[1] << 8 | p[0]);
    }

    std::uint32_t U32(const std::uint8_t* p) const
    {
        const std::uint32_t hi = U16(big ? p : p + 2);
        const std::uint32_t lo = U16(big ? p + 2 : p);
        return hi << 16 | lo;
    }

    exif::ByteSource& source;
    const std::uint64_t base;
    const std::uint64_t size;
    bool big = false;
    std::uint32_t first = 0;
};

} // namespace formats
