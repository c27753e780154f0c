#include "CaptureDate.h"
#include "IsoBoxes.h"

#include <cstdio>
#include <ctime>

namespace formats {

namespace {

constexpr std::string_view CreationDateKey = "com.apple.quicktime.creationdate";
constexpr std::string_view ModelKey = "com.apple.quicktime.model";
// Seconds from 1904-01-01 to 1970-01-01, both UTC.
constexpr std::uint64_t From1904To1970 = 2082844800;
// Seconds from 1970 to the year 10000: later times are no dates.
constexpr std::uint64_t Until10000 = 253402300800;
// A date text longer than this is no date.
constexpr std::uint64_t MaxDateText = 64;
// A longer model could not stand in a file name: it is not read.
constexpr std::uint64_t MaxModel = 255;

bool Digits(std::string_view text, std::size_t at, std::size_t n)
{
    if (text.size() < at + n)
        return false;
    for (std::size_t i = at; i < at + n; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    return true;
}

// "YYYY-MM-DDTHH:MM:SS" and what follows it (fractions, the offset from UTC) as EXIF writes
// it, the time of day taken as written; a date alone gives the date alone.
std::string ExifFormOfIsoDate(std::string_view text)
{
    if (!Digits(text, 0, 4) || text[4] != '-' || !Digits(text, 5, 2) || text[7] != '-' ||
        !Digits(text, 8, 2))
        return {};
    std::string date = std::string(text.substr(0, 4)) + ':' + std::string(text.substr(5, 2)) + ':' +
                       std::string(text.substr(8, 2));
    if (text.size() >= 19 && (text[10] == 'T' || text[10] == ' ') && Digits(text, 11, 2) &&
        text[13] == ':' && Digits(text, 14, 2) && text[16] == ':' && Digits(text, 17, 2))
        date += ' ' + std::string(text.substr(11, 8));
    return date;
}

// The text value of `key` in a "meta" box of QuickTime's metadata, when it holds no more than
// `maxLength` bytes: its "keys" box names each key, and the "ilst" box holds the value of key n
// in a box of type n.
std::string AppleText(exif::ByteSource& source, const Box& meta, std::string_view key,
                      std::uint64_t maxLength)
{
    // QuickTime's own "meta" starts with its boxes; the ISO one with a version and flags.
    std::uint64_t children = meta.Body;
    const std::optional<Box> first = BoxAt(source, children, meta.End);
    if (!first || first->Type != FourCC("hdlr"))
        children += 4;
    const std::optional<Box> keys = FindBox(source, children, meta.End, FourCC("keys"));
    const std::optional<Box> ilst = FindBox(source, children, meta.End, FourCC("ilst"));
    if (!keys || !ilst)
        return {};
    Cursor in(source, keys->Body, keys->End);
    in.Skip(4); // version and flags
    const std::uint64_t count = in.Number(4);
    std::uint64_t index = 0;
    for (std::uint64_t i = 1; i <= count && in.Ok() && index == 0; ++i) {
        const std::uint64_t size = in.Number(4);
        const std::uint64_t space = in.Number(4);
        if (size < 8)
            return {};
        if (space != FourCC("mdta") || size - 8 != key.size()) {
            in.Skip(size - 8);
            continue;
        }
        const auto name = in.Bytes(size - 8);
        if (std::equal(name.begin(), name.end(), key.begin(), key.end()))
            index = i;
    }
    if (index == 0 || index > UINT32_MAX)
        return {};
    const std::optional<Box> item = FindBox(source, ilst->Body, ilst->End, std::uint32_t(index));
    const std::optional<Box> data =
        item ? FindBox(source, item->Body, item->End, FourCC("data")) : std::nullopt;
    if (!data)
        return {};
    Cursor value(source, data->Body, data->End);
    const std::uint64_t type = value.Number(4);
    value.Skip(4); // locale
    const std::uint64_t length = data->End - value.Pos();
    // Type 1: UTF-8 text.
    if (!value.Ok() || (type & 0xffffff) != 1 || length > maxLength)
        return {};
    const auto text = value.Bytes(length);
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

// The creation date and the model that a "meta" box of QuickTime's metadata holds.
exif::Facts AppleFacts(exif::ByteSource& source, const Box& meta)
{
    return {ExifFormOfIsoDate(AppleText(source, meta, CreationDateKey, MaxDateText)),
            AppleText(source, meta, ModelKey, MaxModel)};
}

// The creation time of the movie header, in local time.
std::string MovieHeaderDate(exif::ByteSource& source, const Box& mvhd)
{
    Cursor in(source, mvhd.Body, mvhd.End);
    const std::uint64_t version = in.Number(1);
    in.Skip(3);
    const std::uint64_t created = in.Number(version == 1 ? 8 : 4);
    // 0: never set.
    if (!in.Ok() || created == 0 || created < From1904To1970 ||
        created - From1904To1970 >= Until10000)
        return {};
    const auto seconds = std::time_t(created - From1904To1970);
    struct tm local;
    if (!localtime_r(&seconds, &local))
        return {};
    char text[64];
    std::snprintf(text, sizeof text, "%04d:%02d:%02d %02d:%02d:%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

} // namespace

exif::Facts VideoFacts(exif::ByteSource& source)
{
    const std::optional<Box> moov = FindBox(source, 0, source.Size(), FourCC("moov"));
    if (!moov)
        return {};
    exif::Facts facts;
    std::optional<Box> mvhd;
    ForEachBox(source, moov->Body, moov->End, [&](const Box& box) {
        if (box.Type == FourCC("meta")) {
            facts = AppleFacts(source, box);
        } else if (box.Type == FourCC("udta")) {
            if (const auto meta = FindBox(source, box.Body, box.End, FourCC("meta")))
                facts = AppleFacts(source, *meta);
        } else if (box.Type == FourCC("mvhd")) {
            mvhd = box;
        }
        return facts.Date.empty();
    });
    if (facts.Date.empty() && mvhd)
        facts.Date = MovieHeaderDate(source, *mvhd);
    return facts;
}

} // namespace formats
