#pragma once

#include "naming/ExifReader.h"

namespace formats {

// The bytes from `base` to `base + size` of another source, as a source of their own: a file
// embedded in another one is read as if it stood alone.
class SliceSource final : public exif::ByteSource
{
public:
    SliceSource(exif::ByteSource& whole, std::uint64_t base, std::uint64_t size)
        : whole(whole), base(base), size(size)
    {
    }

    std::span<const std::uint8_t> Bytes(std::uint64_t offset, std::size_t n) override
    {
        if (n == 0 || offset > size || n > size - offset)
            return {};
        return whole.Bytes(base + offset, n);
    }

    std::uint64_t Size() override { return size; }

private:
    exif::ByteSource& whole;
    const std::uint64_t base;
    const std::uint64_t size;
};

} // namespace formats
