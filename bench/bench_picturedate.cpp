// PictureDate per file over a folder of 3,000 JPEGs with EXIF, beside the floor measured in
// the same run (open the file, read its first 4 KiB, close it) and jhead over the same files.
#include "ExifJpeg.h"
#include "Spawn.h"
#include "TestSupport.h"
#include "naming/PictureDate.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int FileCount = 3000;
constexpr std::size_t FloorBytes = 4 * 1024;

// A photo-sized JPEG (well over 64 KiB), so that reading more than the Exif segment shows.
QImage Picture()
{
    QImage image(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb((x * 7 + y * 3) % 256, (x * y) % 251, (x ^ y) % 256);
    }
    return image;
}

// Holds the JPEGs for as long as it lives, each a copy of one encoded picture with only two date
// digits changed, so the picture is compressed once.
struct Folder
{
    Folder()
    {
        testsupport::ExifSpec spec;
        spec.dateTimeOriginal = QByteArray("2009:06:28 14:03:11", 20);
        spec.orientation = 1;
        const QByteArray jpeg = testsupport::ExifJpeg(spec, Picture());
        // The date has to be in the file as plain text: a miss would make this 7 and the digits
        // would land on other bytes.
        const qsizetype day = jpeg.indexOf("2009:06:28") + 8;
        for (int i = 0; i < FileCount; ++i) {
            QByteArray copy = jpeg;
            // The day stays between 01 and 29, valid in June; i = 4 gives 15, for example.
            copy[day] = char('0' + i % 3);
            copy[day + 1] = char('1' + i % 9);
            const QString path =
                dir.filePath(QStringLiteral("IMG_%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
            testsupport::WriteFile(path, copy);
            paths.append(path);
        }
        size = jpeg.size();
    }

    QTemporaryDir dir;
    QStringList paths;
    qsizetype size = 0;
};

// A failed open or read gives 0 and is not reported otherwise; `buffer` must have room for
// FloorBytes.
std::size_t Floor(const QString& path, std::uint8_t* buffer)
{
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    const ssize_t got = read(fd, buffer, FloorBytes);
    close(fd);
    return got < 0 ? 0 : std::size_t(got);
}

void BM_PictureDateAgainstFloor(benchmark::State& state)
{
    // Static because the library calls this function again with more iterations until the minimum
    // time is reached, and the 3,000 files should be written only once.
    static const Folder folder;
    using Clock = std::chrono::steady_clock;
    // One buffer serves every read, so the floor's time has no allocation for it.
    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(FloorBytes);
    Clock::duration floor{}, dates{}, jhead{};
    int missing = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (const QString& path : folder.paths)
            benchmark::DoNotOptimize(Floor(path, buffer.get()));
        const auto t1 = Clock::now();
        for (const QString& path : folder.paths) {
            const std::optional<QString> date = PictureDate(path);
            // The altered digits are the day's, so the year and month still have to come back as
            // 200906.
            missing += !date || !date->startsWith(u"200906");
        }
        const auto t2 = Clock::now();
        // All paths go to one jhead process, whose start-up is thus shared by 3,000 files.
        if (!bench::RunProgram(QStringLiteral("jhead"), folder.paths))
            state.SkipWithError("jhead failed");
        const auto t3 = Clock::now();
        floor += t1 - t0;
        dates += t2 - t1;
        jhead += t3 - t2;
    }
    if (missing > 0)
        state.SkipWithError("PictureDate missed a date");
    const double files = double(state.iterations()) * FileCount;
    const auto perFile = [&](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / files;
    };
    state.counters["floor_us"] = perFile(floor);
    state.counters["picturedate_us"] = perFile(dates);
    state.counters["jhead_us"] = perFile(jhead);
    // Above 1 means PictureDate is the slower side: 3 us against a floor of 2 us gives 1.5.
    state.counters["ratio"] = perFile(dates) / perFile(floor);
    state.counters["against_jhead"] = perFile(dates) / perFile(jhead);
    state.counters["file_kib"] = double(folder.size) / 1024;
}
BENCHMARK(BM_PictureDateAgainstFloor)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
