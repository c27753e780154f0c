#pragma once

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>
#include <memory>

// The most memory that showing one picture may take: the bytes of its file, its decode, the
// copy that drawing converts it to and the buffers of the resampling.
inline constexpr qint64 MaxShowingBytes = qint64(512) << 20;

// What the pane shows of a file.
enum class PreviewState
{
    Nothing,  // no file, or none that decodes: the background alone
    Picture,  // the picture
    TooLarge, // a picture that cannot be shown within MaxShowingBytes
    Video     // a video file, which has no picture to show
};

// The size a JPEG decodes to with the smallest M/8 DCT scaling (M = 1..8) that is still at
// least `atLeast` each way; `picture` and `atLeast` in the file's own orientation.
[[nodiscard]] QSize DctScaledSize(QSize picture, QSize atLeast);

// Bytes a pixel that a Qt decode to `format` takes, with the copy in the format the drawing
// reads when it is another one.
[[nodiscard]] int DecodeBytesPerPixel(QImage::Format format);
// Bytes that resampling a decode of `decoded` pixels to `drawn` takes beside the decode.
[[nodiscard]] qint64 ResampleBytes(QSize decoded, QSize drawn);

// The picture of one file, turned upright by its EXIF orientation: for RAW files the largest
// JPEG preview they embed, turned as the RAW file says. The file is read once, when opened;
// the picture is decoded from those bytes at the smallest size that serves the drawing, and
// the decode is kept so that drawing at another size mostly resamples it again. Works on any
// one thread at a time.
class PictureLoader
{
public:
    // Reads the file and decodes its header; size() stays empty when it cannot be decoded.
    void open(const QString& path);
    void clear();

    PreviewState state() const { return state_; }
    // Upright size in pixels; empty when there is no decodable picture.
    QSize size() const { return size_; }

    // The picture at exactly `drawn` pixels: the full decode at its own size, else a decode
    // resampled with Lanczos3. Null when the file fails to decode, or when the drawing would
    // take more than MaxShowingBytes, and then state() is TooLarge.
    QImage drawn(QSize drawn);

    int decodeCount() const { return decodes_; }

private:
    bool openEmbeddedJpeg(const QString& path);
    bool openHeif();
    bool openWithQt(const QString& path);
    bool fits(qint64 bytes);
    QSize decodeSizeFor(QSize drawn) const;
    QImage decode(QSize size);

    PreviewState state_ = PreviewState::Nothing;
    QByteArray bytes_; // the picture's file, or the JPEG a RAW file embeds, as read when opened
    QByteArray format_;
    // The reader that read the header when opened, kept for the first decode.
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QImageReader> reader_;
    QSize size_;
    QSize stored_; // size in the file's own orientation
    // An orientation that the picture's own EXIF does not give (a RAW file's), applied here.
    int orientation_ = 0;
    bool rotated_ = false; // the orientation turns the picture by a quarter
    bool heif_ = false;
    bool jpeg_ = false;     // decoded at a reduced size by libjpeg's DCT scaling
    int bytesPerPixel_ = 4; // what a decode takes, see DecodeBytesPerPixel
    bool failed_ = false;
    QImage decoded_;
    QImage drawn_;
    int decodes_ = 0;
};
