// The series of folder sizes: each step of the window and of the command line beside its floor,
// measured in the same run over the same kind of folder (empty .jpg files, warm cache).
// 10,000 and 100,000 files by default; QUENTORA_BENCH_LARGE=1 adds 300,000.
// Run alone: bench_series --benchmark_counters_tabular=true
//
// Floors: listing, readdir + stat of each entry; dates, readdir + reading 4 KiB of each file;
// in place, bare no-replace renames (plus the date floor); copy, `cp -p` + `sync -f`;
// start-up (a dry run over one file), a bare QCoreApplication program.
#include "PaintGaps.h"
#include "TestSupport.h"
#include "WaitWork.h"
#include "dialogs/Dialogs.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

template <typename F> double TimeMs(F&& f)
{
    const auto t0 = Clock::now();
    f();
    return Ms(Clock::now() - t0);
}

QString Numbered(const QString& folder, const char* prefix, int n)
{
    return folder + QStringLiteral("%1%2.jpg").arg(QLatin1String(prefix)).arg(n);
}

void Fill(const QString& folder, const char* prefix, int count)
{
    QDir().mkpath(folder);
    for (int i = 1; i <= count; ++i) {
        const int fd = ::open(QFile::encodeName(Numbered(folder, prefix, i)).constData(),
                              O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0)
            ::close(fd);
    }
}

// Calls `each` with the folder's descriptor and each entry's name, dot entries left out.
template <typename F> void EachEntry(const QString& folder, F&& each)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] != '.')
            each(::dirfd(dir), entry->d_name);
    }
    ::closedir(dir);
}

double ListingFloorMs(const QString& folder)
{
    return TimeMs([&] {
        EachEntry(folder, [](int dir, const char* name) {
            struct stat st;
            benchmark::DoNotOptimize(::fstatat(dir, name, &st, 0));
        });
    });
}

double DateFloorMs(const QString& folder)
{
    return TimeMs([&] {
        EachEntry(folder, [](int dir, const char* name) {
            char buffer[4096];
            const int fd = ::openat(dir, name, O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                return;
            benchmark::DoNotOptimize(::read(fd, buffer, sizeof buffer));
            ::close(fd);
        });
    });
}

double BareRenamesMs(const QString& folder, const char* from, const char* to, int count)
{
    return TimeMs([&] {
        for (int i = 1; i <= count; ++i) {
            const QByteArray a = QFile::encodeName(Numbered(folder, from, i));
            const QByteArray b = QFile::encodeName(Numbered(folder, to, i));
            ::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE);
        }
    });
}

// The peak starts again from the memory in use now, so that each size has a peak of its own.
// What earlier work freed goes back to the system first: kept, it would be reused unseen and
// hide part of the peak.
void ResetPeak()
{
    ::malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// A program run to its end, stdout and stderr into files: its time and peak memory.
struct Ran
{
    double ms = 0;
    long peakKb = 0;
    bool ok = false;
};

Ran Spawn(const QStringList& arguments, const QString& outputs)
{
    std::vector<QByteArray> bytes;
    for (const QString& a : arguments)
        bytes.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray out = QFile::encodeName(outputs + ".out");
    const QByteArray err = QFile::encodeName(outputs + ".err");
    posix_spawn_file_actions_addopen(&actions, 1, out.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // The kernel counts this process's peak into the program's, which it starts as: that peak
    // is brought down to the memory in use now first.
    ResetPeak();
    Ran ran;
    const auto t0 = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        struct rusage usage = {};
        ::wait4(pid, &status, 0, &usage);
        ran.ms = Ms(Clock::now() - t0);
        ran.peakKb = usage.ru_maxrss;
        ran.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    return ran;
}

// A few milliseconds vary a lot from one start to the next: the median of many.
double MedianMs(const QStringList& arguments, const QString& outputs)
{
    std::vector<double> times;
    for (int i = 0; i < 21; ++i)
        times.push_back(Spawn(arguments, outputs).ms);
    std::nth_element(times.begin(), times.begin() + 10, times.end());
    return times[10];
}

qint64 FolderBytes(const QString& folder)
{
    qint64 bytes = 0;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        bytes += f.size();
    return bytes;
}

// A figure of /proc/self/status in KiB: "VmRSS:" now, "VmHWM:" the peak.
qint64 StatusKb(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

void Sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(10000)->Arg(100000);
    if (qEnvironmentVariableIntValue("QUENTORA_BENCH_LARGE") != 0)
        b->Arg(300000);
}

// The command line: a dry run with dates, a run in place, a copy, each against its floor.
// Registered first: a spawned program's peak counts the spawning process's memory until it
// starts (the kernel keeps the larger), so the programs are run while this one is still small.
// spawner_kB is what this process then holds: a peak near it says little.
void BM_CommandLineSeries(benchmark::State& state)
{
    const int files = int(state.range(0));
    QTemporaryDir base;
    const QString folder = base.path() + "/photos/";
    const QString floorFolder = base.path() + "/floor/";
    const QString outputs = base.path() + "/output";
    Fill(folder, "A", files);
    Fill(floorFolder, "A", files);
    // The journal goes under a state folder of the run's own.
    qputenv("XDG_STATE_HOME", QFile::encodeName(base.path() + "/state"));
    // QUENTORA_BENCH_EXE measures another build of the program, an older one say.
    const QString exe = qEnvironmentVariableIsSet("QUENTORA_BENCH_EXE")
                            ? qEnvironmentVariable("QUENTORA_BENCH_EXE")
                            : QStringLiteral(QUENTORA_EXE);
    for (auto _ : state) {
        const double dateFloor = DateFloorMs(floorFolder);
        const qint64 spawnerKb = StatusKb("VmRSS:");
        const Ran dry = Spawn({exe, "rename", "-n", "-d", folder}, outputs);
        const double renameFloor = BareRenamesMs(floorFolder, "A", "B", files) + dateFloor;
        const Ran inPlace = Spawn({exe, "rename", "-d", "-p", "B", folder}, outputs);
        const qint64 journal = FolderBytes(base.path() + "/state/quentora/runs");
        qint64 pathBytes = 0; // each file's old and new path, as the journal must hold them
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            pathBytes += QFile::encodeName(folder + name).size() * 2;

        QDir().mkpath(base.path() + "/cp");
        QDir().mkpath(base.path() + "/copies");
        const auto c0 = Clock::now();
        const Ran cp = Spawn({"cp", "-pr", floorFolder + ".", base.path() + "/cp/"}, outputs);
        const Ran sync = Spawn({"sync", "-f", base.path() + "/cp"}, outputs);
        const double copyFloor = Ms(Clock::now() - c0);
        const Ran copy =
            Spawn({exe, "rename", "--copy-to", base.path() + "/copies", folder}, outputs);
        // Start-up: to the first file of a folder of one, against a bare QCoreApplication.
        Fill(base.path() + "/one/", "A", 1);
        const double bare = MedianMs({QStringLiteral(QUENTORA_BARE_CORE)}, outputs);
        const double start = MedianMs({exe, "rename", "-n", base.path() + "/one"}, outputs);
        if (!dry.ok || !inPlace.ok || !cp.ok || !sync.ok || !copy.ok)
            state.SkipWithError("a program failed");
        state.counters["dry_ms"] = dry.ms;
        state.counters["date_floor_ms"] = dateFloor;
        state.counters["dry_x"] = dry.ms / dateFloor;
        state.counters["dry_peak_B_per_file"] = double(dry.peakKb) * 1024 / files;
        state.counters["inplace_ms"] = inPlace.ms;
        state.counters["inplace_floor_ms"] = renameFloor;
        state.counters["inplace_x"] = inPlace.ms / renameFloor;
        state.counters["inplace_peak_B_per_file"] = double(inPlace.peakKb) * 1024 / files;
        state.counters["journal_B_per_file"] = double(journal - pathBytes) / files;
        state.counters["copy_ms"] = copy.ms;
        state.counters["copy_floor_ms"] = copyFloor;
        state.counters["copy_x"] = copy.ms / copyFloor;
        state.counters["spawner_kB"] = double(spawnerKb);
        state.counters["start_ms"] = start;
        state.counters["start_x"] = start / bare;
    }
}
BENCHMARK(BM_CommandLineSeries)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Iterations(1);

// Listing, ">>", Preview Output (with dates) and an in-place run through the window.
void BM_WindowSeries(benchmark::State& state)
{
    const int files = int(state.range(0));
    QTemporaryDir base;
    const QString folder = base.path() + "/photos/";
    const QString floorFolder = base.path() + "/floor/";
    Fill(folder, "A", files);
    Fill(floorFolder, "A", files);
    testsupport::WindowFixture fixture;
    MainWindow& form = *fixture.form;
    form.addDateCheck->setChecked(true);
    form.prefixEdit->setText(QStringLiteral("B"));
    // Shown, so that the longest gap between two of its paints can be told for each step.
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        state.SkipWithError("the window was not shown");
    double gap[4] = {};
    const auto timeAndGap = [&](double& longest, auto&& step) {
        const testsupport::PaintGaps gaps(form.progressBar);
        const double ms = TimeMs(step);
        // What the step left to the event loop (a list laying out its new rows, a paint) is
        // done before the next step starts: its gap is this step's, and the next step's time
        // is its own.
        QCoreApplication::processEvents();
        longest = double(gaps.longest());
        return ms;
    };
    for (auto _ : state) {
        ResetPeak();
        const qint64 rssBefore = StatusKb("VmRSS:");
        const double listFloor = ListingFloorMs(floorFolder);
        const double dateFloor = DateFloorMs(floorFolder);
        const double list = timeAndGap(gap[0], [&] { form.SelectFolder(base.path() + "/photos"); });
        const double queue = timeAndGap(gap[1], [&] { form.queueAllRows(); });
        const double preview = timeAndGap(gap[2], [&] {
            form.previewOutput();
            bench::WaitWork(form);
        });
        const double renameFloor = BareRenamesMs(floorFolder, "A", "B", files) + dateFloor;
        const double run = timeAndGap(gap[3], [&] {
            form.renameButton->click();
            bench::WaitWork(form);
        });
        state.counters["list_ms"] = list;
        state.counters["list_floor_ms"] = listFloor;
        state.counters["list_x"] = list / listFloor;
        state.counters["queue_ms"] = queue;
        state.counters["queue_x"] = queue / listFloor;
        state.counters["preview_ms"] = preview;
        state.counters["preview_x"] = preview / (listFloor + dateFloor);
        state.counters["run_ms"] = run;
        state.counters["run_floor_ms"] = renameFloor;
        state.counters["run_x"] = run / renameFloor;
        // The longest the window went without painting during each step.
        state.counters["list_gap_ms"] = gap[0];
        state.counters["queue_gap_ms"] = gap[1];
        state.counters["preview_gap_ms"] = gap[2];
        state.counters["run_gap_ms"] = gap[3];
        state.counters["rss_B_per_file"] = double(StatusKb("VmRSS:") - rssBefore) * 1024 / files;
        state.counters["peak_B_per_file"] = double(StatusKb("VmHWM:") - rssBefore) * 1024 / files;
    }
}
BENCHMARK(BM_WindowSeries)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
