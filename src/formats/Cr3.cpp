#include "CaptureDate.h"
#include "EmbeddedJpeg.h"
#include "IsoBoxes.h"
#include "Tiff.h"

namespace formats {

namespace {

constexpr Uuid CanonMetadata = {0x85, 0xc0, 0xb6, 0x87, 0x82, 0x0f, 0x11, 0xe0,
                                0x81, 0x11, 0xf4, 0xce, 0x46, 0x2b, 0x6a, 0x48};
constexpr Uuid CanonPreview = {0xea, 0xf4, 0x2b, 0x5e, 0x1c, 0x98, 0x4b, 0x88,
                               0xb9, 0xfb, 0xb7, 0xdc, 0x40, 0x6e, 0x4d, 0x16};
constexpr std::uint16_t TagDateTimeOriginal = 0x9003;
constexpr std::uint16_t TagModel = 0x0110;
// A longer model could not stand in a file name: it is not read.
constexpr std::uint32_t MaxModel = 255;

// The first "uuid" box of `user` type from `from` to `limit`.
std::optional<Box> FindUuid(exif::ByteSource& source, std::uint64_t from, std::uint64_t limit,
                            const Uuid& user)
{
    std::optional<Box> found;
    ForEachBox(source, from, limit, [&](const Box& box) {
        if (box.Type == FourCC("uuid") && box.User == user)
            found = box;
        return !found;
    });
    return found;
}

bool IsCr3(exif::ByteSource& source)
{
    return HasFileType(source, FourCC("crx "));
}

// The TIFF structure of Canon's metadata box `type` in "moov": CMT1 holds IFD0, CMT2 the
// Exif IFD, each as the first IFD of its own structure.
std::optional<Tiff> CanonTiff(exif::ByteSource& source, std::uint32_t type)
{
    const std::optional<Box> moov = FindBox(source, 0, source.Size(), FourCC("moov"));
    const std::optional<Box> canon =
        moov ? FindUuid(source, moov->Body, moov->End, CanonMetadata) : std::nullopt;
    const std::optional<Box> cmt =
        canon ? FindBox(source, canon->Body, canon->End, type) : std::nullopt;
    if (!cmt)
        return std::nullopt;
    std::optional<Tiff> tiff(std::in_place, source, cmt->Body, cmt->End - cmt->Body);
    if (!tiff->Open())
        return std::nullopt;
    return tiff;
}

} // namespace

exif::Facts Cr3Facts(exif::ByteSource& source)
{
    if (!IsCr3(source))
        return {};
    exif::Facts facts;
    std::optional<Tiff> exifIfd = CanonTiff(source, FourCC("CMT2"));
    const auto date =
        exifIfd ? exifIfd->Find(exifIfd->FirstIfd(), TagDateTimeOriginal) : std::nullopt;
    if (date)
        facts.Date = exifIfd->Text(*date);
    std::optional<Tiff> ifd0 = CanonTiff(source, FourCC("CMT1"));
    const auto model = ifd0 ? ifd0->Find(ifd0->FirstIfd(), TagModel) : std::nullopt;
    if (model && ifd0->Count(*model) <= MaxModel)
        facts.Model = ifd0->Text(*model);
    return facts;
}

std::optional<EmbeddedJpeg> Cr3Preview(exif::ByteSource& source)
{
    if (!IsCr3(source))
        return std::nullopt;
    const std::optional<Box> preview = FindUuid(source, 0, source.Size(), CanonPreview);
    if (!preview)
        return std::nullopt;
    // Eight bytes of Canon's own come before the PRVW box.
    const std::optional<Box> prvw =
        FindBox(source, preview->Body + 8, preview->End, FourCC("PRVW"));
    if (!prvw)
        return std::nullopt;
    // PRVW: 4 unknown bytes, 2 more, width, height, 2 more, then the JPEG's size and the JPEG.
    Cursor in(source, prvw->Body, prvw->End);
    in.Skip(12);
    const std::uint64_t length = in.Number(4);
    const std::uint64_t offset = in.Pos();
    in.Skip(length);
    if (!in.Ok() || !DecodableJpegFrame(source, offset, length))
        return std::nullopt;
    // The JPEG carries no EXIF: IFD0, in CMT1, tells how to turn it.
    std::optional<Tiff> ifd0 = CanonTiff(source, FourCC("CMT1"));
    return EmbeddedJpeg{offset, length, ifd0 ? ifd0->Orientation(ifd0->FirstIfd()) : 0};
}

} // namespace formats
