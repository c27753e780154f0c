#pragma once

#include "ExifJpeg.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// Photos and videos of every kind the program dates, for tests: made at run time by heif-enc,
// ffmpeg and exiftool (test dependencies), or built by hand where no tool writes the kind.
namespace testsupport {

// Runs heif-enc, ffmpeg or exiftool to its end; false when it cannot start or fails, and then
// its output goes to the test log.
bool RunTool(const QString& program, const QStringList& args);

// Writes the EXIF DateTimeOriginal ("YYYY:MM:DD HH:MM:SS") of an existing file with exiftool.
bool ExiftoolDate(const QString& path, const QString& date);

// A HEIF or AVIF file (by its extension) that heif-enc makes from a JPEG of `picture` (a small
// one by default), which exiftool dates first when `date` is not empty.
bool MakeHeif(const QString& path, const QString& date, const QImage& picture = {});

// A short MP4 or MOV (by its extension) that ffmpeg makes: `creationTime` (ISO 8601 in UTC)
// goes into the movie header and `appleDate` into com.apple.quicktime.creationdate, each when
// it is not empty.
bool MakeVideo(const QString& path, const QString& creationTime, const QString& appleDate);

// The pieces of ISO base media files: a box with a 32-bit size, a full box (version, flags 0),
// a "uuid" box of a 16-byte user type.
QByteArray IsoBox(const char* type, const QByteArray& body);
QByteArray IsoFullBox(const char* type, quint8 version, const QByteArray& body);
QByteArray IsoUuidBox(const QByteArray& user, const QByteArray& body);
// `value` as `width` big-endian bytes.
QByteArray BigEndian(quint64 value, int width);

// A Canon CR3 structure: ftyp "crx ", moov with Canon's metadata box (CMT1: IFD0 with the
// orientation and the model, CMT2: the Exif IFD with the date), the preview box (PRVW with
// `preview`) and some mdat bytes.
struct Cr3Spec
{
    std::optional<QByteArray> dateTimeOriginal; // written as given, in CMT2
    bool cmt2 = true;                           // write the CMT2 box
    quint16 orientation = 1;
    QByteArray preview;              // the JPEG of the PRVW box; empty: no preview box
    std::optional<QByteArray> model; // written as given, in CMT1
};
QByteArray Cr3File(const Cr3Spec& spec);

// A TIFF-structured RAW file as Nikon writes one: IFD0 with the orientation, a SubIFD whose
// JPEGInterchangeFormat points to the preview `jpeg`, and a SubIFD of RAW data.
QByteArray TiffRawFile(const QByteArray& jpeg, quint16 orientation);

// The start of a PNG file declaring `size` pixels (RGBA or RGB, eight bits a sample): its
// header chunk and a first data chunk of a few blank rows, as a huge picture's file begins.
QByteArray PngDeclaring(QSize size, bool alpha);

// A Fujifilm RAF structure: its header, whose directory points to `jpeg`, and some CFA bytes.
QByteArray RafFile(const QByteArray& jpeg);

// A HEIF structure holding an image item and an Exif item, the latter located by iloc as
// asked, with the bytes `tiff` behind `prefix` ("Exif\0\0" as phones write it) and the 4-byte
// offset that skips the prefix.
struct HeifSpec
{
    QByteArray tiff;
    QByteArray prefix;
    int ilocVersion = 1;     // 0, 1 or 2
    int infeVersion = 2;     // 2 or 3
    bool inIdat = false;     // construction method 1: in meta's idat box, else in mdat
    bool baseOffset = false; // extent offsets relative to a base offset
    int pieces = 1;          // extents the Exif item is cut into
};
QByteArray HeifFile(const HeifSpec& spec);

// One sample file of a kind and what its date must read.
struct KindSample
{
    QString Name;
    QString Date; // YYYYMMDD; empty: no capture date, the file's own date stands in
};

// Writes into `dir` (ending with "/") one file per kind with a capture date, and for most
// kinds files whose date block is missing or broken; every file last written at `fileTime`.
// Empty when a tool failed.
QList<KindSample> WriteKindSamples(const QString& dir, const QDateTime& fileTime);

} // namespace testsupport
