#pragma once

#include "ExifReader.h"

#include <memory>

namespace exif {

// Reads an open file in pieces for the EXIF reader: one chunk at a time, from the first
// offset asked for, so that a JPEG is read only as far as its Exif segment.
class FileSource final : public ByteSource
{
public:
    static constexpr std::size_t DefaultChunk = 4 * 1024;

    // `fd` stays open and owned by the caller.
    explicit FileSource(int fd, std::size_t chunk = DefaultChunk) : fd(fd), chunk(chunk) {}
    std::span<const std::uint8_t> Bytes(std::uint64_t offset, std::size_t n) override;
    std::uint64_t Size() override;

private:
    bool Fits(std::uint64_t offset, std::size_t n) const;

    int fd;
    std::size_t chunk;
    std::unique_ptr<std::uint8_t[]> buffer;
    std::size_t capacity = 0;
    std::uint64_t start = 0;        // file offset of buffer[0]
    std::size_t filled = 0;         // bytes of the buffer read from the file
    std::uint64_t end = UINT64_MAX; // the file size, once a large request or Size() needed it
};

} // namespace exif
