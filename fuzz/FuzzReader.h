// The libFuzzer entry point shared by the readers' targets: each input is read whole from
// memory and in small pieces from a file, and both reads must find the same. A target defines
// FuzzRead, the reader it fuzzes.
#pragma once

#include "formats/EmbeddedJpeg.h"
#include "naming/ExifReader.h"
#include "naming/FileSource.h"

#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

struct FuzzFound
{
    exif::Facts Facts; // the date and the camera model
    std::optional<formats::EmbeddedJpeg> Preview;
    friend bool operator==(const FuzzFound&, const FuzzFound&) = default;
};

FuzzFound FuzzRead(exif::ByteSource& source);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    exif::BufferSource memory({data, size});
    const FuzzFound whole = FuzzRead(memory);

    static const int fd = memfd_create("fuzz-input", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != ssize_t(size))
        std::abort();
    exif::FileSource file(fd, 5);
    if (!(FuzzRead(file) == whole))
        std::abort();
    return 0;
}
