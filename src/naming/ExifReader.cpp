#include "ExifReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace exif {

namespace {

constexpr std::uint16_t TagExifIfd = 0x8769;
constexpr std::uint16_t TagDateTimeOriginal = 0x9003;

// A TIFF structure that starts at `base` in the source and holds `size` bytes.
class Tiff
{
public:
    Tiff(ByteSource& source, std::uint64_t base, std::uint64_t size)
        : source(source), base(base), size(size)
    {
    }

    std::string DateTimeOriginal()
    {
        const auto header = Bytes(0, 8);
        if (header.empty())
            return {};
        if (header[0] == 'I' && header[1] == 'I')
            big = false;
        else if (header[0] == 'M' && header[1] == 'M')
            big = true;
        else
            return {};
        if (U16(header.data() + 2) != 42)
            return {};
        const auto pointer = FindEntry(U32(header.data() + 4), TagExifIfd);
        // The pointer is one LONG (or IFD) value, held inline.
        if (!pointer || (Type(*pointer) != 4 && Type(*pointer) != 13) || Count(*pointer) != 1)
            return {};
        const auto date = FindEntry(U32(pointer->data() + 8), TagDateTimeOriginal);
        return date ? Text(*date) : std::string();
    }

private:
    using Entry = std::array<std::uint8_t, 12>;

    std::span<const std::uint8_t> Bytes(std::uint64_t offset, std::uint64_t n)
    {
        if (n == 0 || offset > size || n > size - offset)
            return {};
        return source.Bytes(base + offset, std::size_t(n));
    }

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

    std::uint16_t Type(const Entry& e) const { return U16(e.data() + 2); }
    std::uint32_t Count(const Entry& e) const { return U32(e.data() + 4); }

    // The first entry of the IFD at `offset` with `tag`, copied out of the source.
    std::optional<Entry> FindEntry(std::uint32_t offset, std::uint16_t tag)
    {
        const auto countBytes = Bytes(offset, 2);
        if (countBytes.empty())
            return std::nullopt;
        const std::uint64_t count = U16(countBytes.data());
        const auto entries = Bytes(std::uint64_t(offset) + 2, 12 * count);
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

    // The bytes of a text value, inline when they fit in four bytes, else at an offset; values
    // whose unit is not one byte are no text.
    std::string Text(const Entry& e)
    {
        const std::uint16_t type = Type(e);
        if (type != 1 && type != 2 && type != 7)
            return {};
        const std::uint32_t n = Count(e);
        std::string text;
        if (n <= 4) {
            text.assign(reinterpret_cast<const char*>(e.data() + 8), n);
        } else {
            const auto value = Bytes(U32(e.data() + 8), n);
            text.assign(reinterpret_cast<const char*>(value.data()), value.size());
        }
        text.erase(text.find_last_not_of('\0') + 1);
        return text;
    }

    ByteSource& source;
    const std::uint64_t base;
    const std::uint64_t size;
    bool big = false;
};

std::string JpegDateTimeOriginal(ByteSource& source)
{
    static constexpr std::uint8_t ExifHeader[] = {'E', 'x', 'i', 'f', 0};
    std::uint64_t pos = 2; // after SOI
    for (;;) {
        const auto marker = source.Bytes(pos, 2);
        if (marker.empty() || marker[0] != 0xff)
            return {};
        const std::uint8_t m = marker[1];
        if (m == 0xff) { // fill byte before a marker
            ++pos;
            continue;
        }
        if (m == 0xda || m == 0xd9 || m == 0xd8 || m == 0x00) // start of scan, end, or broken
            return {};
        if (m == 0x01 || (m >= 0xd0 && m <= 0xd7)) { // markers without a length
            pos += 2;
            continue;
        }
        const auto lengthBytes = source.Bytes(pos + 2, 2);
        if (lengthBytes.empty())
            return {};
        const std::uint16_t length = std::uint16_t(lengthBytes[0] << 8 | lengthBytes[1]);
        if (length < 2)
            return {};
        const std::uint64_t dataSize = length - 2u;
        if (m == 0xe1 && dataSize >= sizeof ExifHeader) {
            const auto head = source.Bytes(pos + 4, sizeof ExifHeader);
            if (head.empty())
                return {};
            if (std::equal(head.begin(), head.end(), std::begin(ExifHeader))) {
                // The TIFF structure follows the 6-byte header "Exif\0\0".
                const std::uint64_t tiffSize = dataSize >= 6 ? dataSize - 6 : 0;
                return Tiff(source, pos + 4 + 6, tiffSize).DateTimeOriginal();
            }
        }
        pos += 2 + length;
    }
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool SameLetters(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == y; });
}

} // namespace

std::span<const std::uint8_t> BufferSource::Bytes(std::uint64_t offset, std::size_t n)
{
    if (n == 0 || offset > data.size() || n > data.size() - offset)
        return {};
    return data.subspan(std::size_t(offset), n);
}

Format FormatOfExtension(std::string_view extension)
{
    for (std::string_view e : {"jpg", "jpeg", "jpe", "jfif"}) {
        if (SameLetters(extension, e))
            return Format::Jpeg;
    }
    for (std::string_view e : {"tif", "tiff"}) {
        if (SameLetters(extension, e))
            return Format::Tiff;
    }
    return Format::Unknown;
}

Format FormatOfContent(ByteSource& source)
{
    const auto head = source.Bytes(0, 2);
    if (head.empty())
        return Format::Unknown;
    if (head[0] == 0xff && head[1] == 0xd8)
        return Format::Jpeg;
    const auto magic = source.Bytes(0, 4);
    if (magic.empty())
        return Format::Unknown;
    static constexpr std::uint8_t Intel[] = {'I', 'I', 42, 0};
    static constexpr std::uint8_t Motorola[] = {'M', 'M', 0, 42};
    if (std::equal(magic.begin(), magic.end(), std::begin(Intel)) ||
        std::equal(magic.begin(), magic.end(), std::begin(Motorola)))
        return Format::Tiff;
    return Format::Unknown;
}

std::string DateTimeOriginal(ByteSource& source, Format format)
{
    switch (format) {
    case Format::Jpeg:
        return JpegDateTimeOriginal(source);
    case Format::Tiff:
        return Tiff(source, 0, UINT64_MAX).DateTimeOriginal();
    case Format::Unknown:
        break;
    }
    return {};
}

std::string DateTimeOriginal(std::span<const std::uint8_t> data)
{
    BufferSource source(data);
    return DateTimeOriginal(source, FormatOfContent(source));
}

} // namespace exif
