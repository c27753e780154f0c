// Rename runs through the window, each beside its floor measured in the same run: 5,000 small
// files renamed in place against a bare loop of no-replace renames, and 2,000 files of 64 KiB
// copied against `cp -p` of the same files followed by `sync -f` of the folder.
#include "Spawn.h"
#include "TestSupport.h"
#include "WaitWork.h"
#include "dialogs/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

QString Numbered(const QString& folder, const char* prefix, int n)
{
    return folder + QStringLiteral("%1%2.jpg").arg(QLatin1String(prefix)).arg(n);
}

// A folder of pictures named <prefix>1.jpg ... <prefix><count>.jpg.
void Fill(const QString& folder, const char* prefix, int count, qsizetype bytes)
{
    const QByteArray content(bytes, 'p');
    for (int i = 1; i <= count; ++i)
        testsupport::WriteFile(Numbered(folder, prefix, i), content);
}

bool BareRenames(const QString& folder, const char* from, const char* to, int count)
{
    bool ok = true;
    for (int i = 1; i <= count; ++i) {
        const QByteArray a = QFile::encodeName(Numbered(folder, from, i));
        const QByteArray b = QFile::encodeName(Numbered(folder, to, i));
        ok &= ::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0;
    }
    return ok;
}

// A whole in-place run through the window, journal included, against the bare renames of
// another folder of as many files. The scheme flips between two prefixes, so each run renames
// every file again.
void BM_InPlaceRunAgainstFloor(benchmark::State& state)
{
    constexpr int Files = 5000;
    testsupport::WindowFixture fixture;
    MainWindow& form = *fixture.form;
    QTemporaryDir runDir, floorDir;
    Fill(runDir.path() + "/", "A", Files, 4096);
    Fill(floorDir.path() + "/", "A", Files, 4096);
    form.SelectFolder(runDir.path());
    form.queueAllRows();
    std::array<const char*, 2> prefixes{"B", "A"};
    Clock::duration floor{}, run{};
    int n = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (!BareRenames(floorDir.path() + "/", prefixes[1 - n % 2], prefixes[n % 2], Files))
            state.SkipWithError("rename failed");
        const auto t1 = Clock::now();
        form.prefixEdit->setText(QLatin1String(prefixes[n % 2]));
        form.renameButton->click();
        if (!bench::WaitWork(form))
            state.SkipWithError("run did not end");
        const auto t2 = Clock::now();
        floor += t1 - t0;
        run += t2 - t1;
        ++n;
    }
    state.counters["files"] = Files;
    state.counters["renamed"] =
        double(QDir(runDir.path()).entryList({QLatin1String(prefixes[(n - 1) % 2]) + "*"}).size());
    state.counters["floor_ms"] = Ms(floor) / n;
    state.counters["run_ms"] = Ms(run) / n;
    state.counters["ratio"] = Ms(run) / Ms(floor);
}
BENCHMARK(BM_InPlaceRunAgainstFloor)->Unit(benchmark::kMillisecond)->Iterations(8);

// A whole copy run through the window, journal included, into an empty folder, against `cp -p`
// of the same files into another and `sync -f` of that folder.
void BM_CopyRunAgainstFloor(benchmark::State& state)
{
    constexpr int Files = 2000;
    testsupport::WindowFixture fixture;
    MainWindow& form = *fixture.form;
    QTemporaryDir in;
    Fill(in.path() + "/", "A", Files, 64 * 1024);
    QStringList cpArguments{QStringLiteral("-p")};
    for (int i = 1; i <= Files; ++i)
        cpArguments.append(Numbered(in.path() + "/", "A", i));
    form.SelectFolder(in.path());
    form.queueAllRows();
    form.copyToFolderRadio->click();
    form.prefixEdit->setText(QStringLiteral("C"));
    Clock::duration floor{}, run{};
    double copies = 0;
    for (auto _ : state) {
        QTemporaryDir floorOut, runOut;
        const auto t0 = Clock::now();
        if (!bench::RunProgram(QStringLiteral("cp"), cpArguments + QStringList{floorOut.path()}) ||
            !bench::RunProgram(QStringLiteral("sync"), {QStringLiteral("-f"), floorOut.path()}))
            state.SkipWithError("cp -p or sync -f failed");
        const auto t1 = Clock::now();
        form.outputFolderEdit->setText(runOut.path());
        form.renameButton->click();
        if (!bench::WaitWork(form))
            state.SkipWithError("run did not end");
        const auto t2 = Clock::now();
        floor += t1 - t0;
        run += t2 - t1;
        copies = double(QDir(runOut.path()).entryList(QDir::Files).size());
    }
    const double n = double(state.iterations());
    state.counters["files"] = Files;
    state.counters["copies"] = copies;
    state.counters["floor_ms"] = Ms(floor) / n;
    state.counters["run_ms"] = Ms(run) / n;
    state.counters["ratio"] = Ms(run) / Ms(floor);
}
BENCHMARK(BM_CopyRunAgainstFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
