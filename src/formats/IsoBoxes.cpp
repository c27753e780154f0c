/*
 * Reads box headers and other big-endian fields through Cursor, whose Bytes is the one place here
 * that takes bytes from the source. A failed read is remembered, so BoxAt and HasFileType read
 * several fields in a row and ask Ok() once afterwards. BoxAt turns a header into a checked range,
 * which FindBox gets by way of ForEachBox.
 */
#include "IsoBoxes.h"

namespace formats {

std::optional<Box> BoxAt(exif::ByteSource& source, std::uint64_t at, std::uint64_t limit)
{
    Cursor in(source, at, limit);
    std::uint64_t size = in.Number(4);
    Box box;
    box.Type = std::uint32_t(in.Number(4));
    if (size == 1)
        size = in.Number(8);
    else if (size == 0)
        size = limit - at;
    if (box.Type == FourCC("uuid")) {
        const auto user = in.Bytes(box.User.size());
        if (!user.empty())
            std::copy(user.begin(), user.end(), box.User.begin());
    }
    // The size counts from the start of the header, so a plain box of size 8 has an empty body and
    // one of size 7 is refused. This also moves ForEachBox forward by at least 8 bytes per box, so
    // its loop ends.
    if (!in.Ok() || size < in.Pos() - at || size > limit - at)
        return std::nullopt;
    box.Body = in.Pos();
    box.End = at + size;
    return box;
}

std::optional<Box> FindBox(exif::ByteSource& source, std::uint64_t from, std::uint64_t limit,
                           std::uint32_t type)
{
    std::optional<Box> found;
    ForEachBox(source, from, limit, [&](const Box& box) {
        if (box.Type == type)
            found = box;
        return !found;
    });
    return found;
}

std::uint64_t Cursor::Number(unsigned width)
{
    if (width == 0)
        return 0;
    const auto bytes = Bytes(width > 8 ? 0 : width);
    std::uint64_t value = 0;
    for (std::uint8_t b : bytes)
        value = value << 8 | b;
    return value;
}

std::span<const std::uint8_t> Cursor::Bytes(std::uint64_t n)
{
    // Zero bytes count as a failure too, which is why Number returns early for width 0.
    if (!ok || n == 0 || pos > end || n > end - pos || n > SIZE_MAX) {
        ok = false;
        return {};
    }
    const auto bytes = source.Bytes(pos, std::size_t(n));
    if (bytes.empty())
        ok = false;
    else
        pos += n;
    return bytes;
}

void Cursor::Skip(std::uint64_t n)
{
    if (!ok || pos > end || n > end - pos)
        ok = false;
    else
        pos += n;
}

bool HasFileType(exif::ByteSource& source, std::uint32_t brand)
{
    const std::optional<Box> box = BoxAt(source, 0, source.Size());
    if (!box || box->Type != FourCC("ftyp"))
        return false;
    Cursor in(source, box->Body, box->End);
    const std::uint64_t major = in.Number(4);
    return in.Ok() && (brand == 0 || major == brand);
}

} // namespace formats
