// Click on a row to the fitted picture painted in the shown window, for a 6000 x 4000 JPEG in a
// 700 x 500 pane, beside references measured in the same run: `djpeg -scale 1/8` of the file
// (the floor), the reduced-size decode alone, and a full decode followed by Lanczos3. And the
// same click for a 12 MP HEIC beside `heif-convert` of that file.
#include "MediaFiles.h"
#include "Spawn.h"
#include "TestSupport.h"
#include "catalogue/FolderModel.h"
#include "preview/Lanczos.h"
#include "preview/PictureView.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

const QSize PictureSize(6000, 4000);
const QSize Pane(700, 500);
const QSize Fitted(700, 467);

// A photo-like picture: smooth gradients with grain, so the file has a camera's entropy.
QImage Photo()
{
    QImage image(PictureSize, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = int(seed >> 27) - 16;
            line[x] = qRgb(std::clamp(x / 24 + grain, 0, 255), std::clamp(y / 16 + grain, 0, 255),
                           std::clamp((x + y) / 40 + grain, 0, 255));
        }
    }
    return image;
}

struct Picture
{
    Picture()
    {
        path = dir.filePath(QStringLiteral("IMG_0001.jpg"));
        QImageWriter writer(path);
        writer.setQuality(90);
        writer.write(Photo());
        bytes = QFileInfo(path).size();
    }
    QTemporaryDir dir;
    QString path;
    qint64 bytes = 0;
};

const Picture& ThePicture()
{
    static const Picture picture;
    return picture;
}

// The process's peak resident size since the last ResetPeakRss(), from /proc.
double PeakRssMib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// Forgets the peak so far (making the test picture needs far more than showing it).
void ResetPeakRss()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// A 12 MP HEIC that heif-enc makes of the photo-like picture, as a phone's (4032 x 3024).
struct Heic
{
    Heic()
    {
        path = dir.filePath(QStringLiteral("IMG_0002.heic"));
        if (!testsupport::MakeHeif(path, QString(), Photo().scaled(4032, 3024)))
            path.clear();
        bytes = QFileInfo(path).size();
    }
    QTemporaryDir dir;
    QString path;
    qint64 bytes = 0;
};

const Heic& TheHeic()
{
    static const Heic heic;
    return heic;
}

QImage ReducedDecode(const QString& path)
{
    QImageReader reader(path);
    reader.setQuality(100);
    reader.setScaledSize(QSize(750, 500));
    return reader.read();
}

// The shown window on its View tab, with the pane set to 700 x 500 inside its frame, listing
// the file at `path`.
struct Window
{
    explicit Window(const QString& path)
    {
        form->show();
        form->workTabs->setCurrentWidget(form->viewTab);
        (void)QTest::qWaitForWindowExposed(form);
        const QFileInfo file(path);
        form->folderRows->setRows(
            {ListRow{file.fileName(), file.absolutePath() + QLatin1Char('/'), {}, {}, {}}});
        form->folderListView->selectionModel()->select(form->folderRows->index(0, 0),
                                                       QItemSelectionModel::ClearAndSelect |
                                                           QItemSelectionModel::Rows);
        PictureView* view = form->pictureView;
        const int frame = view->frameWidth() * 2;
        view->setFixedSize(Pane.width() + frame, Pane.height() + frame);
    }
    testsupport::WindowFixture fixture;
    MainWindow* form = fixture.form.get();
};

// The window's own click handler, the event loop running until the view's worker has brought
// the picture back, then the paint that puts it on screen.
bool ClickToPainted(MainWindow* form)
{
    PictureView* view = form->pictureView;
    form->showFolderRowPicture();
    if (view->Busy()) {
        QEventLoop loop;
        QObject::connect(view, &PictureView::Settled, &loop, &QEventLoop::quit);
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    view->viewport()->repaint();
    return !view->Busy();
}

void BM_PaintedAgainstDjpeg(benchmark::State& state)
{
    const Picture& picture = ThePicture();
    Window window(picture.path);
    ResetPeakRss();
    using Clock = std::chrono::steady_clock;
    const QStringList djpeg{QStringLiteral("-scale"), QStringLiteral("1/8"),
                            QStringLiteral("-outfile"), QStringLiteral("/dev/null"), picture.path};
    PictureView* view = window.form->pictureView;
    Clock::duration djpegTime{}, reduced{}, fitted{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (!bench::RunProgram(QStringLiteral("djpeg"), djpeg)) {
            state.SkipWithError("djpeg failed");
            return;
        }
        const auto t1 = Clock::now();
        const QImage floor = ReducedDecode(picture.path);
        const auto t2 = Clock::now();
        const int decodes = view->DecodeCount();
        const bool painted = ClickToPainted(window.form);
        const auto t3 = Clock::now();
        // The paint must have drawn the picture it decoded.
        if (!painted || floor.size() != QSize(750, 500) || view->DecodeCount() != decodes + 1 ||
            view->DrawnPicture().size() != Fitted) {
            state.SkipWithError("unexpected picture size or no paint");
            return;
        }
        djpegTime += t1 - t0;
        reduced += t2 - t1;
        fitted += t3 - t2;
    }
    const auto ms = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / double(state.iterations());
    };
    state.counters["djpeg_ms"] = ms(djpegTime);
    state.counters["reduced_decode_ms"] = ms(reduced);
    state.counters["click_to_painted_ms"] = ms(fitted);
    state.counters["ratio"] = ms(fitted) / ms(djpegTime);
    state.counters["file_mib"] = double(picture.bytes) / (1024 * 1024);
    state.counters["peak_rss_mib"] = PeakRssMib();
}
BENCHMARK(BM_PaintedAgainstDjpeg)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_HeicAgainstHeifConvert(benchmark::State& state)
{
    const Heic& heic = TheHeic();
    if (heic.path.isEmpty()) {
        state.SkipWithError("heif-enc failed");
        return;
    }
    Window window(heic.path);
    ResetPeakRss();
    using Clock = std::chrono::steady_clock;
    // heif-convert decodes and writes the picture; y4m output writes its planes as they are,
    // the least work it can do after decoding.
    const QStringList convert{QStringLiteral("--quiet"), heic.path,
                              heic.dir.filePath(QStringLiteral("out.y4m"))};
    PictureView* view = window.form->pictureView;
    Clock::duration convertTime{}, shown{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (!bench::RunProgram(QStringLiteral("heif-convert"), convert)) {
            state.SkipWithError("heif-convert failed");
            return;
        }
        const auto t1 = Clock::now();
        const int decodes = view->DecodeCount();
        const bool painted = ClickToPainted(window.form);
        const auto t2 = Clock::now();
        if (!painted || view->DecodeCount() != decodes + 1 ||
            view->DrawnPicture().size() != QSize(667, 500)) {
            state.SkipWithError("unexpected picture size or no paint");
            return;
        }
        convertTime += t1 - t0;
        shown += t2 - t1;
    }
    const auto ms = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / double(state.iterations());
    };
    state.counters["heif_convert_ms"] = ms(convertTime);
    state.counters["click_to_painted_ms"] = ms(shown);
    state.counters["ratio"] = ms(shown) / ms(convertTime);
    state.counters["file_mib"] = double(heic.bytes) / (1024 * 1024);
    state.counters["peak_rss_mib"] = PeakRssMib();
}
BENCHMARK(BM_HeicAgainstHeifConvert)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_FullDecodeThenLanczos(benchmark::State& state)
{
    const Picture& picture = ThePicture();
    ResetPeakRss();
    for (auto _ : state) {
        QImageReader reader(picture.path);
        reader.setQuality(100);
        const QImage full = reader.read();
        const QImage shown = ResampleLanczos3(full, Fitted);
        if (shown.size() != Fitted) {
            state.SkipWithError("unexpected picture size");
            return;
        }
        benchmark::DoNotOptimize(shown.constBits());
    }
    state.counters["peak_rss_mib"] = PeakRssMib();
}
BENCHMARK(BM_FullDecodeThenLanczos)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
