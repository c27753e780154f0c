// ListFolder over a folder of 10,000 JPEG files, beside the floor of reading that folder and
// stating every entry.
#include "TestSupport.h"
#include "catalogue/FolderModel.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr int FileCount = 10000;

// The folder of pictures, made once for the whole run.
const QString& PictureFolder()
{
    // The statics are set up in this order on the first call, so the folder exists before the
    // lambda fills it; later calls only return the path.
    static QTemporaryDir dir;
    static const bool filled = [] {
        for (int i = 0; i < FileCount; ++i) {
            const QString name = QStringLiteral("IMG_%1.jpg").arg(i, 5, 10, QLatin1Char('0'));
            testsupport::WriteFile(dir.filePath(name), QByteArray("\xFF\xD8\xFF\xD9", 4));
        }
        return true;
    }();
    Q_UNUSED(filled);
    static const QString path = dir.path();
    return path;
}

void BM_ReadAndStatFloor(benchmark::State& state)
{
    const QByteArray folder = QFile::encodeName(PictureFolder());
    int entries = 0;
    for (auto _ : state) {
        entries = 0;
        DIR* dir = opendir(folder.constData());
        // Stating by name against the open folder's descriptor spares the kernel walking the full
        // path for each entry.
        const int fd = dirfd(dir);
        while (const dirent* entry = readdir(dir)) {
            struct stat st;
            // readdir also gives . and .., which stat like the rest, so a full folder counts
            // 10,002 entries against 10,000 files.
            if (fstatat(fd, entry->d_name, &st, 0) == 0)
                ++entries;
        }
        closedir(dir);
        benchmark::DoNotOptimize(entries);
    }
    state.counters["entries"] = entries;
}
BENCHMARK(BM_ReadAndStatFloor)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_ListFolder(benchmark::State& state)
{
    const QString folder = PictureFolder();
    // The window is made before the loop, so only the repeated listing of the same folder is
    // timed.
    testsupport::WindowFixture fixture;
    MainWindow& form = *fixture.form;
    for (auto _ : state)
        form.ListFolder(folder);
    state.counters["rows"] = form.folderRows->rowCount();
}
BENCHMARK(BM_ListFolder)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
