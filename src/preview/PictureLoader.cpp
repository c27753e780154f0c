#include "PictureLoader.h"

#include "HeifPicture.h"
#include "Lanczos.h"
#include "Upright.h"
#include "formats/EmbeddedJpeg.h"
#include "formats/FileKind.h"
#include "naming/FileSource.h"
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
// beyond what showing a picture may take.
void OpenReader(QImageReader& reader, QBuffer& bytes, const QByteArray& format, bool autoTransform)
{
    // Set once: the limit is Qt's, for every thread.
    if (QImageReader::allocationLimit() != int(MaxShowingBytes >> 20))
        QImageReader::setAllocationLimit(int(MaxShowingBytes >> 20));
    reader.setDevice(&bytes);
    reader.setFormat(format);
    reader.setAutoTransform(autoTransform);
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

int DecodeBytesPerPixel(QImage::Format format)
{
    // Readers that cannot tell before decoding mostly decode to 32 bits a pixel.
    const int bits =
        format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    const bool drawable =
        format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
    return (bits + 7) / 8 + (drawable ? 0 : 4);
}

qint64 ResampleBytes(QSize decoded, QSize drawn)
{
    if (decoded == drawn)
        return 0;
    // Lanczos3 keeps every decoded row at the drawn width, four floats a pixel, then makes
    // the drawing.
    return qint64(drawn.width()) * decoded.height() * 16 + Pixels(drawn) * 4;
}

void PictureLoader::open(const QString& path)
{
    clear();
    const formats::Kind kind = formats::KindOfFile(path);
    if (kind == formats::Kind::Video) {
        state_ = PreviewState::Video;
        return;
    }
    const bool raw =
        kind == formats::Kind::TiffRaw || kind == formats::Kind::Raf || kind == formats::Kind::Cr3;
    if (raw) {
        if (!openEmbeddedJpeg(path))
            return;
    } else {
        // The bytes are kept beside the decode: a file larger than all that showing may take
        // is not read.
        const std::optional<platform::FileStatus> status = platform::StatusOf(path);
        if (status && platform::IsRegular(*status) && status->Size > MaxShowingBytes) {
            state_ = PreviewState::TooLarge;
            return;
        }
        // Only regular files: reading a pipe or device could block for ever.
        std::optional<QByteArray> content = platform::ReadRegularFile(path, MaxShowingBytes);
        if (!content)
            return;
        // The file is read once: every later decode (another zoom, another pane size) works
        // from these bytes, so renaming or removing the file no longer matters to the picture.
        bytes_ = std::move(*content);
    }
    const bool opened = kind == formats::Kind::Heif ? openHeif() : openWithQt(path);
    if (!opened)
        return;
    if (!fits(bytes_.size() + Pixels(stored_) * bytesPerPixel_))
        return;
    rotated_ =
        TurnsQuarter(orientation_) ||
        (reader_ && reader_->transformation().testFlag(QImageIOHandler::TransformationRotate90));
    size_ = rotated_ ? stored_.transposed() : stored_;
    state_ = PreviewState::Picture;
}

bool PictureLoader::openEmbeddedJpeg(const QString& path)
{
    const platform::ReadOnlyFile file(path);
    if (!file.isOpen())
        return false;
    // Only the preview's bytes are read: the RAW data around them can be tens of megabytes.
    exif::FileSource source(file.descriptor());
    std::optional<formats::EmbeddedJpeg> found;
    switch (formats::KindOfFile(path)) {
    case formats::Kind::Raf:
        found = formats::RafPreview(source);
        break;
    case formats::Kind::Cr3:
        found = formats::Cr3Preview(source);
        break;
    default:
        found = formats::TiffRawPreview(source);
        break;
    }
    if (!found || found->Length > std::uint64_t(MaxShowingBytes))
        return false;
    const std::span<const std::uint8_t> jpeg = source.Bytes(found->Offset, found->Length);
    if (jpeg.empty())
        return false;
    bytes_ = QByteArray(reinterpret_cast<const char*>(jpeg.data()), qsizetype(jpeg.size()));
    format_ = "jpeg";
    orientation_ = found->Orientation;
    return true;
}

bool PictureLoader::openHeif()
{
    // libheif applies the file's rotation and mirroring itself, and decodes at full size only.
    stored_ = heif::PrimarySize(bytes_);
    heif_ = true;
    // At its peak, the interleaved RGB(A) that libheif makes of its planes (4:2:0 at up to 16
    // bits, so at most as large as that), beside either the planes or Qt's copy of the picture.
    bytesPerPixel_ = 8;
    return !stored_.isEmpty();
}

bool PictureLoader::openWithQt(const QString& path)
{
    // The content names the format; the name's extension only where it cannot. Probed once,
    // so that no reader probes again.
    buffer_ = std::make_unique<QBuffer>();
    buffer_->setData(bytes_);
    buffer_->open(QIODevice::ReadOnly);
    if (format_.isEmpty())
        format_ = QImageReader::imageFormat(buffer_.get());
    if (format_.isEmpty())
        format_ = QFileInfo(path).suffix().toLower().toLatin1();
    reader_ = std::make_unique<QImageReader>();
    OpenReader(*reader_, *buffer_, format_, orientation_ == 0);
    stored_ = reader_->size();
    if (stored_.isEmpty()) {
        reader_.reset();
        return false;
    }
    bytesPerPixel_ = DecodeBytesPerPixel(reader_->imageFormat());
    // libjpeg decodes at M/8 of the size by its DCT; Qt's other readers decode at full size
    // and scale the result, which saves nothing.
    jpeg_ = reader_->format() == "jpeg" && reader_->supportsOption(QImageIOHandler::ScaledSize);
    return true;
}

bool PictureLoader::fits(qint64 bytes)
{
    if (bytes <= MaxShowingBytes)
        return true;
    const int decodes = decodes_;
    clear();
    decodes_ = decodes;
    state_ = PreviewState::TooLarge;
    return false;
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
    const QSize source = reuse ? decoded_.size() : needed;
    const qint64 decodeBytes = Pixels(source) * (reuse ? 4 : bytesPerPixel_);
    if (!fits(bytes_.size() + decodeBytes + ResampleBytes(source, drawn)))
        return {};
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
    if (heif_)
        return heif::DecodePrimary(bytes_);
    // The first decode goes on from the header the open read; later ones read it again.
    std::unique_ptr<QBuffer> buffer = std::move(buffer_);
    std::unique_ptr<QImageReader> reader = std::move(reader_);
    if (!reader) {
        buffer = std::make_unique<QBuffer>();
        buffer->setData(bytes_);
        buffer->open(QIODevice::ReadOnly);
        reader = std::make_unique<QImageReader>();
        OpenReader(*reader, *buffer, format_, orientation_ == 0);
    }
    if (size != size_)
        reader->setScaledSize(rotated_ ? size.transposed() : size);
    QImage image;
    if (!reader->read(&image))
        return {};
    return Upright(image, orientation_);
}
