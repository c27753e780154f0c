#pragma once

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>
#include <memory>

// Decoding limit: a file claiming more pixels than this is not decoded (4 bytes a pixel).
inline constexpr qint64 MaxPicturePixels = qint64(1) << 27;

// The size a JPEG decodes to with the smallest M/8 DCT scaling (M = 1..8) that is still at
// least `atLeast` each way; `picture` and `atLeast` in the file's own orientation.
[[nodiscard]] QSize DctScaledSize(QSize picture, QSize atLeast);

// The picture of one file, turned upright by its EXIF orientation. The file is read once, when
// opened; the picture is decoded from those bytes at the smallest size that serves the drawing,
// and the decode is kept so that drawing at another size mostly resamples it again.
class PictureLoader
{
public:
    // Reads the file and decodes its header; size() stays empty when it cannot be decoded.
    void open(const QString& path);
    void clear();

    // Upright size in pixels; empty when there is no decodable picture.
    QSize size() const { return size_; }

    // The picture at exactly `drawn` pixels: the full decode at its own size, else a decode
    // resampled with Lanczos3. Null when the file fails to decode.
    QImage drawn(QSize drawn);

    int decodeCount() const { return decodes_; }

private:
    QSize decodeSizeFor(QSize drawn) const;
    QImage decode(QSize size);

    QByteArray bytes_; // the whole file, as read when opened
    QByteArray format_;
    // The reader that read the header when opened, kept for the first decode.
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QImageReader> reader_;
    QSize size_;
    QSize stored_;         // size in the file's own orientation
    bool rotated_ = false; // the EXIF orientation turns the picture by a quarter
    bool jpeg_ = false;
    bool failed_ = false;
    QImage decoded_;
    QImage drawn_;
    int decodes_ = 0;
};
