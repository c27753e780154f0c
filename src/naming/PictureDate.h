#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace platform {
class FolderLooks;
class ReadOnlyFile;
} // namespace platform

// The characters before the first blank; the whole text when it holds none.
[[nodiscard]] QString FirstWord(const QString& text);

// YYYY:MM:DD (any word holding a colon) or DD?MM?YYYY turned into YYYYMMDD by fixed positions;
// positions past the end give nothing, and nothing else is checked.
[[nodiscard]] QString CompactDate(const QString& word);

// The date of a picture or video file as YYYYMMDD: its capture date, read as its kind says
// (the EXIF DateTimeOriginal of a photo) when it names a real day, else its last-write date in
// local time, and then `*fileDateUsed` is set. No value when the file cannot be opened or its
// last-write time lies outside 1980 to 2107.
[[nodiscard]] std::optional<QString> PictureDate(const QString& path, bool* fileDateUsed = nullptr);

// `value` (not negative) in `width` decimal digits, zeros in front: "0042". Far quicker than
// formatting through QDate or QString::arg, which counts over many thousands of files.
[[nodiscard]] QString ZeroPadded(int value, int width);

// What a new name may take from a picture, read in one pass over its file.
struct PictureFacts
{
    // When it was taken, as PictureDateTime gives it, the clock offset added to a capture time.
    std::optional<QDateTime> Taken;
    std::optional<QString> Date; // YYYYMMDD, as PictureDate gives it
    QString Time;                // HHMMSS of the same moment; empty without a date
    bool FileDate = false;       // no capture date was found: the file's times stand in
    QString Camera;              // the model as the picture names it
};

// The facts of the picture at `path`, `clockOffset` seconds added to its capture time (never to
// its file's time). No date when the file cannot be opened. `looks`, when given, opens it
// through the handle it keeps on the file's folder.
[[nodiscard]] PictureFacts ReadPictureFacts(const QString& path, qint64 clockOffset = 0,
                                            platform::FolderLooks* looks = nullptr);
// The same, of the picture at `path` already open as `file`.
[[nodiscard]] PictureFacts ReadPictureFacts(const platform::ReadOnlyFile& file, const QString& path,
                                            qint64 clockOffset);

// When a picture was taken, to the second: the day PictureDate takes from its capture date, at
// the time of day written after it ("YYYY:MM:DD HH:MM:SS", local time; midnight when there is
// none), else its last-write time. No value when the file cannot be opened.
[[nodiscard]] std::optional<QDateTime> PictureDateTime(const QString& path);
