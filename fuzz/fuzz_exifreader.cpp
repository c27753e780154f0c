// libFuzzer target of the EXIF reader: each input is read whole from memory and in small
// pieces from a file, and both reads must give the same date and camera.
#include "naming/ExifReader.h"
#include "naming/FileSource.h"

#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace {

int InputFile()
{
    static const int fd = memfd_create("exif-input", MFD_CLOEXEC);
    return fd;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    exif::BufferSource memory({data, size});
    const exif::Facts whole = exif::ExifFacts(memory, exif::FormatOfContent(memory));

    const int fd = InputFile();
    if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != ssize_t(size))
        std::abort();
    exif::FileSource source(fd, 5);
    const exif::Facts pieces = exif::ExifFacts(source, exif::FormatOfContent(source));
    if (pieces != whole)
        std::abort();
    return 0;
}
