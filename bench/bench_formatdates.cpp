// PictureDate per file over 1,000 HEIC pictures, 1,000 TIFF-structured RAW files and 200 MP4
// videos, beside `exiftool -fast2 -DateTimeOriginal` over the same files in the same run.
#include "MediaFiles.h"
#include "Spawn.h"
#include "TestSupport.h"
#include "naming/PictureDate.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

struct Kind
{
    const char* name;
    const char* extension;
    int count;
};

// The benchmark's argument is an index into this array, so DenseRange(0, 2) has to change when a
// row is added or removed.
constexpr Kind Kinds[] = {{"heic", "heic", 1000}, {"raw", "nef", 1000}, {"mp4", "mp4", 200}};

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One file of the kind made by the tools, copied `count` times with the day of its date
// changed so that no two files are the same.
struct Folder
{
    explicit Folder(const Kind& kind)
    {
        const QString first = dir.filePath(QStringLiteral("first.") + kind.extension);
        const QString date = QStringLiteral("2009:06:28 14:03:11");
        const QString ext = QString::fromLatin1(kind.extension);
        // The raw file takes two steps, and && keeps exiftool from running on a file that was not
        // written.
        if (ext == u"heic")
            made = testsupport::MakeHeif(first, date);
        else if (ext == u"nef")
            made = testsupport::WriteFile(first, testsupport::TiffFile({})) &&
                   testsupport::ExiftoolDate(first, date);
        else
            made = testsupport::MakeVideo(first, "2009-06-28T12:00:00Z", "");
        const QByteArray bytes = ReadAll(first);
        QFile::remove(first);
        // The day in the EXIF text; a video's date is its header's, left as it is.
        const qsizetype day = bytes.indexOf("2009:06:28") + 8;
        // A tool failure above skips the loop and a failed write ends it; either way `made` is
        // false for the caller to check.
        for (int i = 0; i < kind.count && made; ++i) {
            QByteArray copy = bytes;
            // A missing text gives indexOf -1 and so day 7, which is why 8 or more means the text
            // was found.
            if (day >= 8) {
                // The tens digit is 0 to 2 and the units digit 1 to 9, so the day is a valid one
                // in June: i = 10 gives 12 and i = 8 gives 29.
                copy[day] = char('0' + i % 3);
                copy[day + 1] = char('1' + i % 9);
            }
            const QString path =
                dir.filePath(QStringLiteral("IMG_%1.").arg(i, 5, 10, QLatin1Char('0')) + ext);
            made = testsupport::WriteFile(path, copy);
            paths.append(path);
        }
        size = bytes.size();
    }

    // Removes the files when the Folder goes, so the paths are good only while it lives.
    QTemporaryDir dir;
    QStringList paths;
    qsizetype size = 0;
    bool made = false;
};

void BM_FormatDatesAgainstExiftool(benchmark::State& state)
{
    const Kind& kind = Kinds[state.range(0)];
    state.SetLabel(kind.name);
    const Folder folder(kind);
    if (!folder.made) {
        state.SkipWithError("the tools could not make the files");
        return;
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration dates{}, exiftool{};
    int missing = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (const QString& path : folder.paths) {
            bool fileDateUsed = false;
            const std::optional<QString> date = PictureDate(path, &fileDateUsed);
            // A date that comes back with fileDateUsed set counts as a miss too. Only the day was
            // altered in the copies, so 200906 is the right start for all three kinds.
            missing += !date || fileDateUsed || !date->startsWith(u"200906");
        }
        const auto t1 = Clock::now();
        // One process gets all the paths, so its start-up cost is spread over the whole folder.
        if (!bench::RunProgram("exiftool",
                               QStringList{"-fast2", "-DateTimeOriginal"} + folder.paths))
            state.SkipWithError("exiftool failed");
        const auto t2 = Clock::now();
        dates += t1 - t0;
        exiftool += t2 - t1;
    }
    if (missing > 0)
        state.SkipWithError("PictureDate missed a capture date");
    // For heic, 3 iterations over 1,000 files make 3,000, the divisor for both totals.
    const double files = double(state.iterations()) * kind.count;
    const auto perFile = [&](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / files;
    };
    state.counters["picturedate_us"] = perFile(dates);
    state.counters["exiftool_us"] = perFile(exiftool);
    state.counters["times_faster"] = perFile(exiftool) / perFile(dates);
    state.counters["file_kib"] = double(folder.size) / 1024;
}
BENCHMARK(BM_FormatDatesAgainstExiftool)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
