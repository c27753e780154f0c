#include "PictureLoader.h"

#include "Lanczos.h"
#include "platform/FileStatus.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace {

bool Covers(QSize outer, QSize inner)
{
    return outer.width() >= inner.width() && outer.height() >= inner.height();
}

qint64 Pixels(QSize s)
{
    return qint64(s.width()) * s.height();
}

// Every reader gets the same bounds, so a file claiming a huge size cannot make Qt allocate
// beyond what the pixel limit allows.
void OpenReader(QImageReader& reader, QBuffer& bytes, const QByteArray& format)
{
    QImageReader::setAllocationLimit(int(MaxPicturePixels * 4 / (1024 * 1024)));
    reader.setDevice(&bytes);
    reader.setFormat(format);
    reader.setAutoTransform(true);
    // Qt otherwise asks libjpeg for its fast, coarser IDCT and plain chroma upsampling.
    reader.setQuality(100);
}

} // namespace

QSize DctScaledSize(QSize picture, QSize atLeast)
{
    for (int m = 1; m < 8; ++m) {
        const QSize s((picture.width() * m + 7) / 8, (picture.height() * m + 7) / 8);
        if (Covers(s, atLeast))
            return s;
    }
    return picture;
}

void PictureLoader::open(const QString& path)
{
    clear();
    // Only regular files: reading a pipe or device could block for ever. No file larger than the
    // largest picture decoded is read.
    std::optional<QByteArray> content = platform::ReadRegularFile(path, MaxPicturePixels * 4);
    if (!content)
        return;
    // The file is read once: every later decode (another zoom, another pane size) works from
    // these bytes, so renaming or removing the file no longer matters to the picture shown.
    bytes_ = std::move(*content);
    // The content names the format; the name's extension only where it cannot. Probed once, so
    // that no reader probes again.
    buffer_ = std::make_unique<QBuffer>();
    buffer_->setData(bytes_);
    buffer_->open(QIODevice::ReadOnly);
    format_ = QImageReader::imageFormat(buffer_.get());
    if (format_.isEmpty())
        format_ = QFileInfo(path).suffix().toLower().toLatin1();
    reader_ = std::make_unique<QImageReader>();
    OpenReader(*reader_, *buffer_, format_);
    const QSize stored = reader_->size();
    if (stored.isEmpty() || Pixels(stored) > MaxPicturePixels) {
        reader_.reset();
        return;
    }
    stored_ = stored;
    jpeg_ = reader_->format() == "jpeg" && reader_->supportsOption(QImageIOHandler::ScaledSize);
    rotated_ = reader_->transformation().testFlag(QImageIOHandler::TransformationRotate90);
    size_ = rotated_ ? stored.transposed() : stored;
}

void PictureLoader::clear()
{
    const int decodes = decodes_;
    *this = PictureLoader();
    decodes_ = decodes;
}

QImage PictureLoader::drawn(QSize drawn)
{
    if (size_.isEmpty() || drawn.isEmpty() || failed_)
        return {};
    if (drawn_.size() == drawn)
        return drawn_;

    // The smallest decode that serves this drawing; the kept one serves when it covers the
    // drawing and is not much larger than that, since resampling a far larger picture costs
    // more than decoding again.
    const QSize needed = Covers(drawn, size_) ? size_ : decodeSizeFor(drawn);
    const bool reuse = !decoded_.isNull() && Covers(decoded_.size(), needed) &&
                       Pixels(decoded_.size()) <= 4 * Pixels(needed);
    if (!reuse) {
        decoded_ = {};
        drawn_ = {};
        decoded_ = decode(needed);
        if (decoded_.isNull()) {
            failed_ = true;
            return {};
        }
    }
    drawn_ = decoded_.size() == drawn ? decoded_ : ResampleLanczos3(decoded_, drawn);
    return drawn_;
}

QSize PictureLoader::decodeSizeFor(QSize drawn) const
{
    if (!jpeg_)
        return size_;
    const QSize scaled = DctScaledSize(stored_, rotated_ ? drawn.transposed() : drawn);
    return rotated_ ? scaled.transposed() : scaled;
}

QImage PictureLoader::decode(QSize size)
{
    ++decodes_;
    // The first decode goes on from the header the open read; later ones read it again.
    std::unique_ptr<QBuffer> buffer = std::move(buffer_);
    std::unique_ptr<QImageReader> reader = std::move(reader_);
    if (!reader) {
        buffer = std::make_unique<QBuffer>();
        buffer->setData(bytes_);
        buffer->open(QIODevice::ReadOnly);
        reader = std::make_unique<QImageReader>();
        OpenReader(*reader, *buffer, format_);
    }
    if (size != size_)
        reader->setScaledSize(rotated_ ? size.transposed() : size);
    QImage image;
    if (!reader->read(&image))
        return {};
    return image;
}
