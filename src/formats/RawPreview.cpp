/*
 * Chooses the largest JPEG embedded in a RAW file built on TIFF as its preview. TiffRawPreview
 * goes through the IFD chain and then the SubIFDs; for each directory read, Collect adds possible
 * JPEG ranges to one list and SubIFD offsets to another. The ranges are taken as the file states
 * them, and only afterwards does DecodableJpegFrame test each one and give the dimensions that
 * rank it.
 */
#include "EmbeddedJpeg.h"
#include "Tiff.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace formats {

namespace {

enum : std::uint16_t
{
    TagJpgFromRawPanasonic = 0x002e,
    TagCompression = 0x0103,
    TagStripOffsets = 0x0111,
    TagStripByteCounts = 0x0117,
    TagSubIfds = 0x014a,
    TagJpegOffset = 0x0201, // JPEGInterchangeFormat
    TagJpegLength = 0x0202  // JPEGInterchangeFormatLength
};

// Directories beyond these are not looked at: real files have a handful.
constexpr std::size_t MaxIfds = 32;
// Level 1 holds the SubIFDs of the chained IFDs and level 2 the SubIFDs of those; offsets found at
// level 2 are not followed.
constexpr int MaxDepth = 2;

struct Candidate
{
    std::uint64_t Offset;
    std::uint64_t Length;
};

// The JPEGs one IFD points to, and the SubIFDs it holds.
void Collect(Tiff& tiff, const Tiff::Directory& dir, std::vector<Candidate>& found,
             std::vector<std::uint32_t>& subIfds)
{
    // Offsets and lengths are paired after the loop, so the order of the entries does not matter.
    // A value that is missing or cannot be read stays empty and drops its pair.
    std::optional<std::uint32_t> jpegOffset, jpegLength, compression, stripOffset, stripLength;
    for (const Tiff::Entry& e : dir.Entries) {
        switch (tiff.Tag(e)) {
        // Up to 4 bytes would be held inline, and the value field would then be data instead of an
        // offset.
        case TagJpgFromRawPanasonic:
            // The JPEG file itself, as an UNDEFINED value.
            if (tiff.Type(e) == 7 && tiff.Count(e) > 4)
                found.push_back({tiff.Offset(e), tiff.Count(e)});
            break;
        case TagCompression:
            compression = tiff.Number(e);
            break;
        case TagStripOffsets:
            // A picture split into several strips leaves this empty and so is no candidate.
            if (tiff.Count(e) == 1)
                stripOffset = tiff.Number(e);
            break;
        case TagStripByteCounts:
            if (tiff.Count(e) == 1)
                stripLength = tiff.Number(e);
            break;
        case TagSubIfds:
            for (std::uint32_t i = 0; i < tiff.Count(e) && i < MaxIfds; ++i) {
                if (const auto sub = tiff.Number(e, i))
                    subIfds.push_back(*sub);
            }
            break;
        case TagJpegOffset:
            jpegOffset = tiff.Number(e);
            break;
        case TagJpegLength:
            jpegLength = tiff.Number(e);
            break;
        default:
            break;
        }
    }
    if (jpegOffset && jpegLength)
        found.push_back({*jpegOffset, *jpegLength});
    // A picture stored as one JPEG strip (old-style 6 or new-style 7 compression).
    if ((compression == 6u || compression == 7u) && stripOffset && stripLength)
        found.push_back({*stripOffset, *stripLength});
}

} // namespace

std::optional<EmbeddedJpeg> TiffRawPreview(exif::ByteSource& source)
{
    Tiff tiff(source, 0, source.Size());
    if (!tiff.Open())
        return std::nullopt;
    std::vector<Candidate> found;
    std::vector<std::uint32_t> seen, subIfds;
    const auto visit = [&](std::uint32_t ifd) -> std::optional<Tiff::Directory> {
        // Stops a chain that leads back to an IFD already seen, such as A to B to A. The limit of
        // 32 is shared by the chain and all SubIFDs.
        if (seen.size() >= MaxIfds || std::find(seen.begin(), seen.end(), ifd) != seen.end())
            return std::nullopt;
        seen.push_back(ifd);
        std::optional<Tiff::Directory> dir = tiff.ReadIfd(ifd);
        if (dir)
            Collect(tiff, *dir, found, subIfds);
        return dir;
    };
    // IFD0 and the IFDs chained to it, then their SubIFDs, level by level.
    for (std::uint32_t ifd = tiff.FirstIfd(); ifd != 0;) {
        const auto dir = visit(ifd);
        ifd = dir ? dir->Next : 0;
    }
    for (int depth = 1; depth <= MaxDepth && !subIfds.empty(); ++depth) {
        // visit appends to subIfds, so the current level is moved out first: the loop below then
        // runs over a list that does not change.
        const std::vector<std::uint32_t> level = std::exchange(subIfds, {});
        for (std::uint32_t ifd : level)
            visit(ifd);
    }
    std::optional<EmbeddedJpeg> best;
    std::uint64_t bestArea = 0;
    for (const Candidate& c : found) {
        const std::optional<JpegFrame> frame = DecodableJpegFrame(source, c.Offset, c.Length);
        if (!frame)
            continue;
        // Widened before multiplying: 65535 by 65535 does not fit in a 32-bit int.
        const std::uint64_t area = std::uint64_t(frame->Width) * std::uint64_t(frame->Height);
        // With equal areas the longer data wins: of two 1620x1080 JPEGs with 300000 and 500000
        // bytes the second is taken. When the lengths are equal too, the earlier one stays.
        if (!best || area > bestArea || (area == bestArea && c.Length > best->Length)) {
            best = EmbeddedJpeg{c.Offset, c.Length, 0};
            bestArea = area;
        }
    }
    // The orientation comes from the first IFD, whichever directory pointed to the JPEG.
    if (best)
        best->Orientation = tiff.Orientation(tiff.FirstIfd());
    return best;
}

} // namespace formats
