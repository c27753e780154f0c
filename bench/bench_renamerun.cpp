// Rename runs over 5,000 small files, in place and copying, each beside its floor measured in
// the same run: a bare loop of no-replace renames, a bare loop of file copies (with and
// without the flush to disk that a safe copy makes).
#include "TestSupport.h"
#include "dialogs/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int FileCount = 5000;

QString Numbered(const QString& folder, const char* prefix, int n)
{
    return folder + QStringLiteral("%1%2.jpg").arg(QLatin1String(prefix)).arg(n);
}

// A folder of small pictures named <prefix>1.jpg ... <prefix>5000.jpg.
void Fill(const QString& folder, const char* prefix)
{
    const QByteArray bytes(4096, 'p');
    for (int i = 1; i <= FileCount; ++i)
        testsupport::WriteFile(Numbered(folder, prefix, i), bytes);
}

void BM_RenameFloor(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    Fill(folder, "A");
    std::array<const char*, 2> prefixes{"A", "B"};
    int from = 0;
    for (auto _ : state) {
        for (int i = 1; i <= FileCount; ++i) {
            const QByteArray a = QFile::encodeName(Numbered(folder, prefixes[from], i));
            const QByteArray b = QFile::encodeName(Numbered(folder, prefixes[1 - from], i));
            if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE))
                state.SkipWithError("rename failed");
        }
        from = 1 - from;
    }
    state.counters["files"] = FileCount;
}
BENCHMARK(BM_RenameFloor)->Unit(benchmark::kMillisecond)->Iterations(4);

// A whole in-place run through the window, journal included: the scheme flips between two prefixes,
// so each run renames every file again.
void BM_InPlaceRun(benchmark::State& state)
{
    testsupport::WindowFixture fixture;
    TForm1& form = *fixture.form;
    QTemporaryDir dir;
    Fill(dir.path() + "/", "A");
    form.SelectFolder(dir.path());
    form.ToolButton3Click();
    std::array<const char*, 2> prefixes{"B", "A"};
    int run = 0;
    for (auto _ : state) {
        form.Edit2->setText(QLatin1String(prefixes[run++ % 2]));
        form.renameButton->click();
        if (!testsupport::WaitIdle(form))
            state.SkipWithError("run did not end");
    }
    state.counters["files"] = FileCount;
    state.counters["renamed"] = double(QDir(dir.path()).entryList({"B*", "A*"}).size());
}
BENCHMARK(BM_InPlaceRun)->Unit(benchmark::kMillisecond)->Iterations(4);

bool PlainCopy(const QByteArray& from, const QByteArray& to, bool flush)
{
    const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::array<char, 128 * 1024> buffer;
    bool ok = in >= 0 && out >= 0;
    for (ssize_t n; ok && (n = ::read(in, buffer.data(), buffer.size())) > 0;)
        ok = ::write(out, buffer.data(), size_t(n)) == n;
    if (ok && flush)
        ok = ::fsync(out) == 0;
    if (in >= 0)
        ::close(in);
    if (out >= 0)
        ::close(out);
    return ok;
}

void BM_CopyFloor(benchmark::State& state)
{
    const bool flush = state.range(0) != 0;
    QTemporaryDir in, out;
    Fill(in.path() + "/", "A");
    for (auto _ : state) {
        for (int i = 1; i <= FileCount; ++i) {
            if (!PlainCopy(QFile::encodeName(Numbered(in.path() + "/", "A", i)),
                           QFile::encodeName(Numbered(out.path() + "/", "C", i)), flush))
                state.SkipWithError("copy failed");
        }
    }
    state.counters["files"] = FileCount;
}
BENCHMARK(BM_CopyFloor)
    ->ArgName("fsync")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A whole copy run through the window, journal included; each run copies under new names, as
// a copy never replaces a file.
void BM_CopyRun(benchmark::State& state)
{
    testsupport::WindowFixture fixture;
    TForm1& form = *fixture.form;
    QTemporaryDir in, out;
    Fill(in.path() + "/", "A");
    form.SelectFolder(in.path());
    form.ToolButton3Click();
    form.RadioButton3->click();
    form.Edit3->setText(out.path());
    int run = 0;
    for (auto _ : state) {
        form.Edit2->setText(QStringLiteral("C%1_").arg(run++));
        form.renameButton->click();
        if (!testsupport::WaitIdle(form))
            state.SkipWithError("run did not end");
    }
    state.counters["files"] = FileCount;
    state.counters["copies"] = double(QDir(out.path()).entryList(QDir::Files).size());
}
BENCHMARK(BM_CopyRun)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
