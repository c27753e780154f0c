/*
 * Makes the media files that tests read, in two ways. Some come from ffmpeg, exiftool and
 * heif-enc, all started through RunTool; others are put together byte by byte from BigEndian
 * numbers, ISO boxes and TIFF directories, which gives control over layouts the tools do not
 * offer. WriteKindSamples uses both to fill a folder, and derives its damaged samples from the
 * bytes of good ones, so those have to be made first.
 */
#include "MediaFiles.h"

#include "TestSupport.h"
#include "TiffBuilder.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QProcess>

namespace testsupport {

namespace {

// The 16-byte user types of the two uuid boxes in Cr3File: this one wraps the CMT boxes inside
// moov, the next wraps PRVW at the top level.
const QByteArray CanonMetadata = QByteArray::fromHex("85c0b687820f11e08111f4ce462b6a48");
const QByteArray CanonPreview = QByteArray::fromHex("eaf42b5e1c984b88b9fbb7dc406e4d16");
// TIFF headers: big-endian as exiftool and heif-enc write them, spoiled, little-endian, and
// the RAW magics of Panasonic and Olympus.
const QByteArray Motorola("MM\0*", 4);
// As long as the header it replaces, so no offset in a patched file moves. The explicit 4 here and
// around keeps the zero bytes.
const QByteArray Spoiled("XX\0*", 4);
const QByteArray Intel("II*\0", 4);
const QByteArray Panasonic("IIU\0", 4);
const QByteArray Olympus("IIRO", 4);

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A small test picture made by ffmpeg, in the format its extension names.
bool MakePicture(const QString& path)
{
    return RunTool("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=64x48",
                              "-frames:v", "1", path});
}

// `bytes` with the first `from` replaced by `to`; empty when `from` is not there.
QByteArray Patched(const QByteArray& bytes, const QByteArray& from, const QByteArray& to)
{
    const qsizetype at = bytes.indexOf(from);
    if (at < 0)
        return {};
    QByteArray out = bytes;
    // As many bytes are overwritten as `to` has, so the file keeps its length and its offsets stay
    // valid. This is a true replacement only when `from` and `to` are equally long, as they are in
    // each call here.
    out.replace(at, to.size(), to);
    return out;
}

// Takes eight digits, year first, and adds a fixed time: "20210714" gives "2021:07:14 10:20:30".
QString ExifDate(const QString& compact)
{
    return compact.left(4) + ':' + compact.mid(4, 2) + ':' + compact.mid(6, 2) + " 10:20:30";
}

} // namespace

bool RunTool(const QString& program, const QStringList& args)
{
    QProcess p;
    // Error output is merged in, so that the warning below can show what the tool said.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // Waits up to two minutes. A program that cannot be started fails in waitForFinished, and the
    // exit code is looked at only after a normal exit, since it means nothing after a crash.
    const bool done =
        p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!done)
        qWarning("%s %s failed: %s", qPrintable(program), qPrintable(args.join(' ')),
                 qPrintable(p.errorString() + ' ' + QString::fromLocal8Bit(p.readAll())));
    return done;
}

bool ExiftoolDate(const QString& path, const QString& date)
{
    // Without -overwrite_original exiftool would leave a backup copy beside the file, one more
    // file in the test's folder.
    return RunTool("exiftool", {"-q", "-overwrite_original", "-DateTimeOriginal=" + date, path});
}

bool MakeHeif(const QString& path, const QString& date, const QImage& picture)
{
    // The picture goes through a JPEG because exiftool can date that first, and heif-enc then
    // carries its Exif block over. An empty date skips exiftool. A null picture becomes 64x48
    // here, as PlainJpeg would otherwise put its own 16x8 one in its place.
    const QString jpeg = path + ".source.jpg";
    const bool made =
        WriteFile(jpeg,
                  PlainJpeg(picture.isNull() ? QImage(64, 48, QImage::Format_RGB32) : picture)) &&
        (date.isEmpty() || ExiftoolDate(jpeg, date)) &&
        RunTool("heif-enc", {"-q", "50", jpeg, "-o", path});
    // Removed after a failure too, so that only the asked file can remain.
    QFile::remove(jpeg);
    return made;
}

bool MakeVideo(const QString& path, const QString& creationTime, const QString& appleDate)
{
    // 0.4 seconds at 5 frames a second make a video of two frames.
    QStringList args{
        "-loglevel", "error", "-y",       "-f",     "lavfi", "-i", "testsrc=size=64x48:rate=5",
        "-t",        "0.4",   "-pix_fmt", "yuv420p"};
    if (!creationTime.isEmpty())
        args += {"-metadata", "creation_time=" + creationTime};
    // ffmpeg's MOV and MP4 writer drops keys it does not know, such as this one, unless
    // use_metadata_tags is set.
    if (!appleDate.isEmpty())
        args += {"-movflags", "use_metadata_tags", "-metadata",
                 "com.apple.quicktime.creationdate=" + appleDate};
    // The path comes last because ffmpeg applies options to the output file that follows them.
    return RunTool("ffmpeg", args << path);
}

QByteArray IsoBox(const char* type, const QByteArray& body)
{
    // The size includes the 8 bytes of size and type: a body of 40 bytes gives 48, written 00 00
    // 00 30. `type` must have four characters.
    return BigEndian(quint64(8 + body.size()), 4) + QByteArray(type, 4) + body;
}

QByteArray IsoFullBox(const char* type, quint8 version, const QByteArray& body)
{
    // One byte of version and three of flags, all zero, go before the body, so a full box is 12
    // bytes longer than its body.
    return IsoBox(type, BigEndian(version, 1) + BigEndian(0, 3) + body);
}

QByteArray IsoUuidBox(const QByteArray& user, const QByteArray& body)
{
    // `user` must be 16 bytes long, as readers take the body to start right after them.
    return IsoBox("uuid", user + body);
}

QByteArray BigEndian(quint64 value, int width)
{
    QByteArray out(width, '\0');
    // Fills from the last byte backwards, lowest byte first: 160 in width 4 gives 00 00 00 a0.
    // Bytes of the value beyond `width` are dropped, and `width` may be at most 8.
    for (int i = 0; i < width; ++i)
        out[width - 1 - i] = char((value >> (8 * i)) & 0xff);
    return out;
}

QByteArray Cr3File(const Cr3Spec& spec)
{
    // CMT1 and CMT2 each hold a complete TIFF structure with its own header and offsets, hence two
    // builders. The date therefore stands in the first directory of the second one, not behind a
    // 0x8769 pointer.
    TiffBuilder ifd0Tiff;
    const int ifd0 = ifd0Tiff.addIfd();
    if (spec.model)
        ifd0Tiff.addAscii(ifd0, 0x0110, *spec.model);
    ifd0Tiff.addShort(ifd0, 0x0112, spec.orientation);
    TiffBuilder exifTiff;
    const int exifIfd = exifTiff.addIfd();
    if (spec.dateTimeOriginal)
        exifTiff.addAscii(exifIfd, 0x9003, *spec.dateTimeOriginal);
    QByteArray canon =
        IsoBox("CNCV", "CanonCR3_001/00.09.00/00.00.00") + IsoBox("CMT1", ifd0Tiff.build());
    if (spec.cmt2)
        canon += IsoBox("CMT2", exifTiff.build());
    // With 8 bytes of box header and 4 of version and flags, the 96 zeros make the 108 bytes of a
    // version 0 mvhd, whose times are all zero.
    const QByteArray moov = IsoBox("moov", IsoUuidBox(CanonMetadata, canon) +
                                               IsoFullBox("mvhd", 0, QByteArray(96, '\0')));
    QByteArray out = IsoBox("ftyp", "crx " + BigEndian(1, 4) + "crx isom") + moov;
    if (!spec.preview.isEmpty()) {
        // Decoded only to learn its size for the PRVW header. A preview that Qt cannot decode is
        // still stored, declared as 0x0.
        const QImage picture = QImage::fromData(spec.preview);
        // The JPEG starts 16 bytes into the PRVW body, right after its own length.
        const QByteArray prvw = BigEndian(0, 4) + BigEndian(1, 2) +
                                BigEndian(quint64(picture.width()), 2) +
                                BigEndian(quint64(picture.height()), 2) + BigEndian(1, 2) +
                                BigEndian(quint64(spec.preview.size()), 4) + spec.preview;
        out += IsoUuidBox(CanonPreview, BigEndian(1, 8) + IsoBox("PRVW", prvw));
    }
    return out + IsoBox("mdat", QByteArray(64, 'r'));
}

QByteArray TiffRawFile(const QByteArray& jpeg, quint16 orientation)
{
    TiffBuilder tiff;
    // IFD0 holds no picture itself: its SubIFDs tag leads to one directory with the JPEG preview
    // and one with the RAW data.
    const int ifd0 = tiff.addIfd(), preview = tiff.addIfd(), raw = tiff.addIfd();
    tiff.addShort(ifd0, 0x0112, orientation);
    tiff.addIfdOffsets(ifd0, 0x014a, {preview, raw});
    tiff.addBlobOffset(preview, 0x0201, tiff.addBlob(jpeg));
    tiff.addLong(preview, 0x0202, quint32(jpeg.size()));
    // The compression value tells a reader that this directory is not a viewable picture; its
    // strip is filler, and the 4000 below must match the blob's size.
    tiff.addShort(raw, 0x0103, 34713); // Nikon's compressed RAW data
    tiff.addBlobOffset(raw, 0x0111, tiff.addBlob(QByteArray(4000, 'r')));
    tiff.addLong(raw, 0x0117, 4000);
    return tiff.build();
}

QByteArray PngDeclaring(QSize size, bool alpha)
{
    // A PNG chunk's CRC covers its type and data but not its length, so the two are joined before
    // summing.
    const auto chunk = [](const char* type, const QByteArray& data) {
        const QByteArray typed = QByteArray(type, 4) + data;
        quint32 crc = 0xffffffffu;
        for (const char c : typed) {
            crc ^= quint8(c);
            // The bracketed subtraction gives all ones when the low bit is set and zero otherwise,
            // so the polynomial is applied without a branch.
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return BigEndian(quint64(data.size()), 4) + typed + BigEndian(crc ^ 0xffffffffu, 4);
    };
    // After the size come 8 bits per channel and colour type 6 for RGBA or 2 for RGB.
    const QByteArray header = BigEndian(quint64(size.width()), 4) +
                              BigEndian(quint64(size.height()), 4) +
                              QByteArray::fromHex(alpha ? "0806000000" : "0802000000");
    // One filter byte, then the pixels: a width of 100 with alpha gives 401. Only four such rows
    // are stored whatever height is declared, so a huge picture can be declared by a small file.
    const qsizetype row = 1 + qsizetype(size.width()) * (alpha ? 4 : 3);
    // qCompress puts the length before the zlib stream.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
           chunk("IDAT", qCompress(QByteArray(row * 4, '\0')).mid(4));
}

QByteArray RafFile(const QByteArray& jpeg)
{
    constexpr int JpegAt = 160;
    // The fixed texts and zeros take 16 + 4 + 8 + 32 + 4 + 20 = 84 bytes, which puts the directory
    // of offsets and lengths at 84, where RAF readers look for it.
    QByteArray out = QByteArray("FUJIFILMCCD-RAW ") + "0201" + "FF129502";
    out += QByteArray("X-T3").leftJustified(32, '\0');
    out += "0100" + QByteArray(20, '\0');
    out += BigEndian(JpegAt, 4) + BigEndian(quint64(jpeg.size()), 4);
    const qsizetype cfaAt = JpegAt + jpeg.size();
    out += BigEndian(quint64(cfaAt), 4) + BigEndian(32, 4) + BigEndian(quint64(cfaAt + 32), 4) +
           BigEndian(64, 4);
    // Pads the 108 bytes written so far up to the offset the directory gave for the JPEG. The 96
    // bytes after the JPEG are the 32 and 64 announced above.
    out = out.leftJustified(JpegAt, '\0');
    return out + jpeg + QByteArray(96, 'c');
}

QByteArray HeifFile(const HeifSpec& spec)
{
    const QByteArray image(40, 'h');
    // An Exif item begins with the distance from the end of this number to the TIFF header: 0
    // without a prefix, 6 for "Exif\0\0".
    const QByteArray item = BigEndian(quint64(spec.prefix.size()), 4) + spec.prefix + spec.tiff;
    // The item cut into pieces, stored last piece first so that only joining them in the
    // order iloc gives makes the item again.
    QList<QByteArray> pieces;
    // Rounded up so that nothing is left over: 10 bytes in 3 pieces give 4, 4 and 2. `pieces` must
    // be at least 1, and a very short item can give fewer than asked, so later code counts the
    // list instead.
    const qsizetype step = (item.size() + spec.pieces - 1) / spec.pieces;
    for (qsizetype at = 0; at < item.size(); at += step)
        pieces.append(item.mid(at, step));
    QByteArray stored;
    QList<qsizetype> pieceAt(pieces.size());
    // For pieces of 4, 4 and 2 bytes the last is stored at 0, the middle one at 2 and the first at
    // 6.
    for (qsizetype i = pieces.size() - 1; i >= 0; --i) {
        pieceAt[i] = stored.size();
        stored += pieces[i];
    }

    // iloc has 16-bit item ids and item count below version 2, and 32-bit ones from then on; infe
    // makes the same change between versions 2 and 3.
    const int idWidth = spec.ilocVersion < 2 ? 2 : 4;
    const auto infe = [&](quint32 id, const char* type) {
        return IsoFullBox("infe", quint8(spec.infeVersion),
                          BigEndian(id, spec.infeVersion == 2 ? 2 : 4) + BigEndian(0, 2) +
                              QByteArray(type, 4) + QByteArray(1, '\0'));
    };
    const QByteArray ftyp = IsoBox("ftyp", "heic" + BigEndian(0, 4) + "mif1heic");
    const QByteArray hdlr = IsoFullBox("hdlr", 0, BigEndian(0, 4) + "pict" + QByteArray(13, '\0'));
    const QByteArray iinf =
        IsoFullBox("iinf", 0, BigEndian(2, 2) + infe(1, "hvc1") + infe(2, "Exif"));
    // iloc with the image at `imageAt` and the Exif pieces from `exifAt`, both in the file
    // (or the Exif item from the start of idat), less the base offset.
    const auto iloc = [&](quint64 imageAt, quint64 exifAt, quint64 base) {
        const auto location = [&](quint32 id, int method, quint64 itemBase,
                                  const QList<QPair<quint64, quint64>>& extents) {
            QByteArray out = BigEndian(id, idWidth);
            // Version 0 has no field for the construction method, so an item in idat can only be
            // told from one in the file when ilocVersion is 1 or more.
            if (spec.ilocVersion > 0)
                out += BigEndian(quint64(method), 2);
            out += BigEndian(0, 2) + BigEndian(itemBase, 4) + BigEndian(quint64(extents.size()), 2);
            for (const auto& [offset, length] : extents)
                out += BigEndian(offset, 4) + BigEndian(length, 4);
            return out;
        };
        QList<QPair<quint64, quint64>> exifExtents;
        // Extents are listed in reading order although they are stored in reverse. With the base
        // at mdat's body, the 40 image bytes remain: a piece stored at 6 gets offset 46.
        for (qsizetype i = 0; i < pieces.size(); ++i)
            exifExtents.append({exifAt + quint64(pieceAt[i]) - base, quint64(pieces[i].size())});
        // The two bytes of nibbles declare 4-byte offsets, lengths and base offsets, and no extent
        // index; the widths written in `location` must agree with them.
        return IsoFullBox("iloc", quint8(spec.ilocVersion),
                          BigEndian(0x44, 1) + BigEndian(0x40, 1) + BigEndian(2, idWidth) +
                              location(1, 0, 0, {{imageAt, quint64(image.size())}}) +
                              location(2, spec.inIdat ? 1 : 0, base, exifExtents));
    };
    const QByteArray idat = spec.inIdat ? IsoBox("idat", stored) : QByteArray();
    const QByteArray mdatBody = spec.inIdat ? image : image + stored;
    // The offsets do not change the size of iloc: laid out once to measure, then for real.
    const qsizetype metaSize = IsoFullBox("meta", 0, hdlr + iinf + iloc(0, 0, 0) + idat).size();
    // The 8 skips mdat's own header, so that offsets point at its body.
    const quint64 mdatAt = quint64(ftyp.size() + metaSize + 8);
    const quint64 exifAt = spec.inIdat ? 0 : mdatAt + quint64(image.size());
    const quint64 base = spec.baseOffset ? (spec.inIdat ? 0 : mdatAt) : 0;
    return ftyp + IsoFullBox("meta", 0, hdlr + iinf + iloc(mdatAt, exifAt, base) + idat) +
           IsoBox("mdat", mdatBody);
}

QList<KindSample> WriteKindSamples(const QString& dir, const QDateTime& fileTime)
{
    QList<KindSample> samples;
    bool ok = true;
    // The file is already written when this runs, so setting its times comes last and no later
    // write undoes it. One failure keeps `ok` false for good, though later samples are still made.
    const auto add = [&](const QString& name, const QString& date, bool made) {
        ok = ok && made && SetFileTimes(dir + name, fileTime, fileTime);
        samples.append({name, date});
    };
    // The closing zero is added here because ExifSpec texts are written as given.
    const auto tiffDated = [](const QString& date) {
        ExifSpec spec;
        spec.dateTimeOriginal = ExifDate(date).toLatin1() + '\0';
        return spec;
    };

    add("dated.heic", "20210714", MakeHeif(dir + "dated.heic", ExifDate("20210714")));
    add("undated.heic", "", MakeHeif(dir + "undated.heic", ""));
    // The Exif item's TIFF header spoiled.
    add("broken.heic", "",
        WriteFile(dir + "broken.heic", Patched(ReadAll(dir + "dated.heic"), Motorola, Spoiled)));
    add("dated.avif", "20210715", MakeHeif(dir + "dated.avif", ExifDate("20210715")));
    HeifSpec phone;
    phone.tiff = ExifTiff(tiffDated("20221224"));
    phone.prefix = QByteArray("Exif\0\0", 6);
    add("phone.HEIC", "20221224", WriteFile(dir + "phone.HEIC", HeifFile(phone)));

    // TIFF-structured RAW files: a TIFF picture under the RAW's name, dated by exiftool, with
    // the RAW's own header magic where it has one.
    for (const auto& [name, date, magic] :
         QList<std::tuple<QString, QString, QByteArray>>{{"dated.nef", "20200101", {}},
                                                         {"dated.dng", "20200102", {}},
                                                         {"dated.rw2", "20200103", Panasonic},
                                                         {"dated.ORF", "20200104", Olympus}}) {
        // exiftool runs while the file still has a plain TIFF header; the RAW's magic goes in
        // afterwards. TiffFile is little-endian by default, so the first match of Intel is that
        // header.
        bool made = WriteFile(dir + name, TiffFile({})) && ExiftoolDate(dir + name, ExifDate(date));
        if (made && !magic.isEmpty())
            made = WriteFile(dir + name, Patched(ReadAll(dir + name), Intel, magic));
        add(name, date, made);
    }
    add("undated.nef", "", WriteFile(dir + "undated.nef", TiffFile({})));

    add("dated.png", "20190401",
        MakePicture(dir + "dated.png") && ExiftoolDate(dir + "dated.png", ExifDate("20190401")));
    add("undated.png", "", MakePicture(dir + "undated.png"));
    add("broken.png", "",
        WriteFile(dir + "broken.png", Patched(ReadAll(dir + "dated.png"), Motorola, Spoiled)));
    add("dated.webp", "20190402",
        MakePicture(dir + "dated.webp") && ExiftoolDate(dir + "dated.webp", ExifDate("20190402")));
    add("undated.webp", "", MakePicture(dir + "undated.webp"));

    // Noon UTC is the same day in every time zone of a test machine.
    add("dated.mp4", "20190302", MakeVideo(dir + "dated.mp4", "2019-03-02T12:00:00Z", ""));
    add("undated.mp4", "", MakeVideo(dir + "undated.mp4", "", ""));
    const QByteArray mp4 = ReadAll(dir + "dated.mp4");
    // ffmpeg puts moov at the end by default, so the cut leaves it shorter than its size field
    // says.
    add("broken.mp4", "", WriteFile(dir + "broken.mp4", mp4.left(mp4.size() - 100)));
    add("dated.mov", "20190303", MakeVideo(dir + "dated.mov", "2019-03-03T12:00:00Z", ""));
    // The camera's own date as written, not the movie header's nor the one in UTC (the 4th).
    add("phone.MOV", "20200203",
        MakeVideo(dir + "phone.MOV", "2018-01-01T12:00:00Z", "2020-02-03T23:30:00-0500"));

    Cr3Spec cr3;
    cr3.dateTimeOriginal = ExifDate("20180605").toLatin1() + '\0';
    cr3.preview = PlainJpeg();
    add("dated.cr3", "20180605", WriteFile(dir + "dated.cr3", Cr3File(cr3)));
    // The same spec without CMT2 keeps the model and the preview, so the two CR3 samples differ
    // only in the box with the date.
    cr3.cmt2 = false;
    add("undated.cr3", "", WriteFile(dir + "undated.cr3", Cr3File(cr3)));

    // A RAF's date comes from the Exif block of the JPEG inside it.
    const QByteArray raf = RafFile(ExifJpeg(tiffDated("20170809")));
    add("dated.raf", "20170809", WriteFile(dir + "dated.raf", raf));
    // The directory points the JPEG beyond the file's end.
    add("broken.raf", "",
        WriteFile(dir + "broken.raf", Patched(raf, BigEndian(160, 4), BigEndian(0x7fffffff, 4))));
    // All or nothing: an empty list tells the caller that some sample could not be made.
    return ok ? samples : QList<KindSample>();
}

} // namespace testsupport
