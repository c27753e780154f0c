// The listing of a tree of 100,000 JPEG files in 1,000 folders, beside its floor: what
// `find DIR -type f` does (every folder read) plus one stat per file.
#include "catalogue/TreeListing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int FolderCount = 1000;
constexpr int FilesPerFolder = 100;

// The tree, made once for the whole run: ten folders of a hundred folders of files each.
const QString& Tree()
{
    static QTemporaryDir dir;
    static const bool filled = [] {
        for (int f = 0; f < FolderCount; ++f) {
            const QString folder = dir.path() + QStringLiteral("/%1/%2/").arg(f / 100).arg(
                                                    f % 100, 3, 10, QLatin1Char('0'));
            QDir().mkpath(folder);
            for (int i = 0; i < FilesPerFolder; ++i) {
                const QByteArray path = QFile::encodeName(
                    folder + QStringLiteral("IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
                const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                if (fd >= 0) {
                    (void)::write(fd, "\xFF\xD8\xFF\xD9", 4);
                    ::close(fd);
                }
            }
        }
        return true;
    }();
    Q_UNUSED(filled);
    static const QString path = dir.path() + QLatin1Char('/');
    return path;
}

// Reads `fd`'s folder and those below it, stating each file, relative to its folder or, with
// `byPath`, by its full path as `stat` given find's output would; the files found.
int FindAndStat(int fd, const QByteArray& path, bool byPath)
{
    DIR* dir = fdopendir(fd);
    if (!dir)
        return 0;
    int files = 0;
    while (const dirent* entry = readdir(dir)) {
        const char* n = entry->d_name;
        if (n[0] == '.')
            continue;
        if (entry->d_type == DT_DIR) {
            const int below = openat(dirfd(dir), n, O_RDONLY | O_DIRECTORY);
            if (below >= 0)
                files += FindAndStat(below, path + n + '/', byPath);
        } else if (entry->d_type == DT_REG) {
            struct stat st;
            const int statted = byPath ? ::stat((path + n).constData(), &st)
                                       : fstatat(dirfd(dir), n, &st, AT_SYMLINK_NOFOLLOW);
            if (statted == 0)
                ++files;
        }
    }
    closedir(dir);
    return files;
}

void BM_FindAndStatFloor(benchmark::State& state)
{
    const QByteArray top = QFile::encodeName(Tree());
    const bool byPath = state.range(0) != 0;
    int files = 0;
    for (auto _ : state) {
        files = FindAndStat(::open(top.constData(), O_RDONLY | O_DIRECTORY), top, byPath);
        benchmark::DoNotOptimize(files);
    }
    state.counters["files"] = files;
}
// 0: each file stated relative to its folder; 1: by its full path.
BENCHMARK(BM_FindAndStatFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ListTree(benchmark::State& state)
{
    const QString top = Tree();
    ListingOptions options;
    options.Subfolders = true;
    int rows = 0;
    for (auto _ : state) {
        rows = int(ListTree(top, QStringLiteral("*.j*g"), Kinds::Any, options).Rows.size());
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ListTree)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ListTreeWithCompanions(benchmark::State& state)
{
    const QString top = Tree();
    ListingOptions options;
    options.Subfolders = true;
    options.Companions = true;
    int rows = 0;
    for (auto _ : state) {
        rows = int(ListTree(top, QStringLiteral("*.j*g"), Kinds::Any, options).Rows.size());
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ListTreeWithCompanions)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
