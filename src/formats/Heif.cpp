#include "CaptureDate.h"
#include "IsoBoxes.h"

#include <algorithm>
#include <vector>

namespace formats {

namespace {

// An Exif block larger than this, in pieces, is no Exif block.
constexpr std::uint64_t MaxPiecedExif = 4 * 1024 * 1024;

struct Extent
{
    std::uint64_t Offset; // in the file
    std::uint64_t Length;
};

// The version of a full box; its content follows the version and the 3 bytes of flags.
std::uint64_t FullBox(Cursor& in)
{
    const std::uint64_t version = in.Number(1);
    in.Skip(3);
    return version;
}

// The ID of the first item whose type is "Exif" in the item information box.
std::optional<std::uint32_t> ExifItem(exif::ByteSource& source, const Box& iinf)
{
    Cursor in(source, iinf.Body, iinf.End);
    in.Skip(FullBox(in) == 0 ? 2 : 4); // the entry count: the boxes themselves tell
    if (!in.Ok())
        return std::nullopt;
    std::optional<std::uint32_t> id;
    ForEachBox(source, in.Pos(), iinf.End, [&](const Box& infe) {
        if (infe.Type != FourCC("infe"))
            return true;
        Cursor entry(source, infe.Body, infe.End);
        const std::uint64_t version = FullBox(entry);
        if (version < 2)
            return true; // no item type before version 2
        const auto item = std::uint32_t(entry.Number(version == 2 ? 2 : 4));
        entry.Skip(2); // protection index
        if (entry.Number(4) == FourCC("Exif") && entry.Ok())
            id = item;
        return !id;
    });
    return id;
}

bool ValidFieldSize(std::uint64_t size)
{
    return size == 0 || size == 4 || size == 8;
}

// Where the item `id` lies in the file, after the item location box, its construction method
// (0: the file, 1: the "idat" box of `meta`) and base offset.
std::vector<Extent> ItemExtents(exif::ByteSource& source, const Box& meta, std::uint64_t children,
                                const Box& iloc, std::uint32_t id)
{
    Cursor in(source, iloc.Body, iloc.End);
    const std::uint64_t version = FullBox(in);
    const std::uint64_t sizes = in.Number(1);
    const std::uint64_t moreSizes = in.Number(1);
    const unsigned offsetSize = unsigned(sizes >> 4), lengthSize = unsigned(sizes & 15);
    const unsigned baseSize = unsigned(moreSizes >> 4);
    const unsigned indexSize = version == 1 || version == 2 ? unsigned(moreSizes & 15) : 0;
    if (version > 2 || !ValidFieldSize(offsetSize) || !ValidFieldSize(lengthSize) ||
        !ValidFieldSize(baseSize) || !ValidFieldSize(indexSize))
        return {};
    const std::uint64_t items = in.Number(version < 2 ? 2 : 4);
    for (std::uint64_t i = 0; i < items && in.Ok(); ++i) {
        const std::uint64_t item = in.Number(version < 2 ? 2 : 4);
        const std::uint64_t method = version == 0 ? 0 : in.Number(2) & 15;
        const std::uint64_t dataReference = in.Number(2);
        const std::uint64_t base = in.Number(baseSize);
        const std::uint64_t count = in.Number(2);
        if (item != id) {
            in.Skip(count * (indexSize + offsetSize + lengthSize));
            continue;
        }
        std::vector<Extent> extents;
        for (std::uint64_t e = 0; e < count && in.Ok(); ++e) {
            in.Number(indexSize);
            const std::uint64_t offset = in.Number(offsetSize);
            extents.push_back({offset, in.Number(lengthSize)});
        }
        if (!in.Ok())
            return {};
        // Only data in this very file, placed by an offset, is read.
        if (dataReference != 0 || method > 1 || extents.empty())
            return {};
        std::uint64_t from = 0, to = source.Size();
        if (method == 1) {
            const std::optional<Box> idat = FindBox(source, children, meta.End, FourCC("idat"));
            if (!idat)
                return {};
            from = idat->Body;
            to = idat->End;
        }
        for (Extent& extent : extents) {
            if (base > to - from || extent.Offset > to - from - base)
                return {};
            extent.Offset += from + base;
            if (extent.Length == 0)
                extent.Length = to - extent.Offset;
            if (extent.Length > to - extent.Offset)
                return {};
        }
        return extents;
    }
    return {};
}

// The facts of an Exif item: a 4-byte offset to the TIFF header, then the TIFF structure.
exif::Facts ExifItemFacts(exif::ByteSource& source, std::uint64_t at, std::uint64_t length)
{
    Cursor in(source, at, at + length);
    const std::uint64_t skip = in.Number(4);
    in.Skip(skip);
    if (!in.Ok())
        return {};
    return exif::TiffFacts(source, in.Pos(), at + length - in.Pos());
}

} // namespace

exif::Facts HeifFacts(exif::ByteSource& source)
{
    if (!HasFileType(source))
        return {};
    const std::optional<Box> meta = FindBox(source, 0, source.Size(), FourCC("meta"));
    if (!meta)
        return {};
    Cursor header(source, meta->Body, meta->End);
    FullBox(header);
    if (!header.Ok())
        return {};
    const std::uint64_t children = header.Pos();
    const std::optional<Box> iinf = FindBox(source, children, meta->End, FourCC("iinf"));
    const std::optional<Box> iloc = FindBox(source, children, meta->End, FourCC("iloc"));
    const std::optional<std::uint32_t> id = iinf ? ExifItem(source, *iinf) : std::nullopt;
    if (!id || !iloc)
        return {};
    const std::vector<Extent> extents = ItemExtents(source, *meta, children, *iloc, *id);
    if (extents.size() == 1)
        return ExifItemFacts(source, extents[0].Offset, extents[0].Length);
    // An item in pieces is put together first; together they hold no more than the file.
    const std::uint64_t limit = std::min(MaxPiecedExif, source.Size());
    std::vector<std::uint8_t> whole;
    for (const Extent& extent : extents) {
        if (extent.Length > limit - whole.size())
            return {};
        const auto bytes = source.Bytes(extent.Offset, std::size_t(extent.Length));
        if (bytes.empty())
            return {};
        whole.insert(whole.end(), bytes.begin(), bytes.end());
    }
    exif::BufferSource joined(whole);
    return ExifItemFacts(joined, 0, whole.size());
}

} // namespace formats
