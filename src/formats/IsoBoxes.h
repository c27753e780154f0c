#pragma once

#include "naming/ExifReader.h"

#include <array>
#include <optional>

// The boxes of ISO base media files (HEIF, AVIF, CR3, MP4, QuickTime): each a 32-bit size, a
// four-character type, an optional 64-bit size and, for "uuid", a 16-byte user type. Every box
// is read from its header alone and checked against the room its parent gives it.
namespace formats {

constexpr std::uint32_t FourCC(const char (&s)[5])
{
    return std::uint32_t(std::uint8_t(s[0])) << 24 | std::uint32_t(std::uint8_t(s[1])) << 16 |
           std::uint32_t(std::uint8_t(s[2])) << 8 | std::uint32_t(std::uint8_t(s[3]));
}

using Uuid = std::array<std::uint8_t, 16>;

struct Box
{
    std::uint32_t Type = 0;
    std::uint64_t Body = 0; // the content, after the header (and a uuid box's user type)
    std::uint64_t End = 0;  // the offset after the box
    Uuid User{};            // the user type of a "uuid" box
};

// The box whose header starts at `at` and that ends by `limit`; nothing when its header cannot
// be read or its size does not fit. A size of 0 runs to `limit`.
std::optional<Box> BoxAt(exif::ByteSource& source, std::uint64_t at, std::uint64_t limit);

// The first box of `type` among the boxes that follow each other from `from` to `limit`.
std::optional<Box> FindBox(exif::ByteSource& source, std::uint64_t from, std::uint64_t limit,
                           std::uint32_t type);

// Calls `take(box)` for each box from `from` to `limit` until it returns false or a box is
// broken.
template <class F>
void ForEachBox(exif::ByteSource& source, std::uint64_t from, std::uint64_t limit, F&& take)
{
    while (from < limit) {
        const std::optional<Box> box = BoxAt(source, from, limit);
        if (!box || !take(*box))
            return;
        from = box->End;
    }
}

// Big-endian fields read one after the other from `pos` up to `end`. A read past `end` or
// past the data gives 0 and leaves the cursor failed for good.
class Cursor
{
public:
    Cursor(exif::ByteSource& source, std::uint64_t pos, std::uint64_t end)
        : source(source), pos(pos), end(end)
    {
    }

    // An unsigned number of `width` bytes: 0, 1, 2, 4 or 8 (0 reads nothing and gives 0).
    std::uint64_t Number(unsigned width);
    // `n` bytes, or an empty span when they are not all there.
    std::span<const std::uint8_t> Bytes(std::uint64_t n);
    void Skip(std::uint64_t n);

    bool Ok() const { return ok; }
    std::uint64_t Pos() const { return pos; }

private:
    exif::ByteSource& source;
    std::uint64_t pos;
    std::uint64_t end;
    bool ok = true;
};

// True when the file starts with an "ftyp" box whose major brand is `brand`, or any brand when
// `brand` is 0.
bool HasFileType(exif::ByteSource& source, std::uint32_t brand = 0);

} // namespace formats
