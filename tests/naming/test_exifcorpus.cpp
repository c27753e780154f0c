/*
 * Ties a folder of sample files to a table of expected texts. The table supplies the rows, which
 * open the files by name, and a separate test goes the other way and looks up each file of the
 * folder in the table. A row without its file fails, and so does a file without its row.
 */
#include "naming/ExifReader.h"
#include "naming/FileSource.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

// The fuzzer's seed files, read again as an ordinary test: whole in memory and in small
// pieces from the file, both must give the same text, and the valid seeds their date.
class TestExifCorpus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void seed_data();
    void seed();
    void everySeedHasARow();
};

namespace {

// The build has to define the folder as a string literal, since QStringLiteral takes nothing else.
const QString CorpusDir = QStringLiteral(QUENTORA_EXIF_CORPUS);

struct Seed
{
    const char* name;
    const char* text;
};

const Seed Seeds[] = {
    {"le-offset.jpg", "2009:06:28 14:03:11"},
    {"be-offset.jpg", "2009:06:28 14:03:11"},
    {"le-inline.jpg", "1999"},
    {"xmp-first.jpg", "2009:06:28 14:03:11"},
    {"two-exif.jpg", "2009:06:28 14:03:11"},
    {"tiff-le.tif", "2009:06:28 14:03:11"},
    {"tiff-be.tif", "2009:06:28 14:03:11"},
    {"truncated.jpg", ""},
    {"loop-exif-ifd.jpg", ""},
    {"segment-length-zero.jpg", ""},
    {"datetime-only.jpg", ""},
    {"lying-count.jpg", ""},
};

} // namespace

void TestExifCorpus::seed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("expected");
    for (const Seed& s : Seeds)
        QTest::newRow(s.name) << QString::fromLatin1(s.name) << QByteArray(s.text);
}

void TestExifCorpus::seed()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, expected);
    const QString path = QDir(CorpusDir).filePath(name);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray bytes = file.readAll();
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const std::string whole = exif::DateTimeOriginal({data, std::size_t(bytes.size())});
    QCOMPARE(QByteArray::fromStdString(whole), expected);

    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    // Pieces of 7 bytes are shorter than the 19 characters of a full date. The test opened the
    // descriptor and closes it itself once the text has been returned.
    exif::FileSource source(fd, 7);
    const std::string pieces = exif::DateTimeOriginal(source, exif::FormatOfContent(source));
    close(fd);
    QCOMPARE(QByteArray::fromStdString(pieces), expected);
}

void TestExifCorpus::everySeedHasARow()
{
    const QStringList files = QDir(CorpusDir).entryList(QDir::Files);
    // An empty listing would pass the loop without a single check, so a wrong folder must fail
    // here.
    QVERIFY(!files.isEmpty());
    for (const QString& f : files) {
        const bool known = std::any_of(std::begin(Seeds), std::end(Seeds),
                                       [&](const Seed& s) { return f == QLatin1String(s.name); });
        QVERIFY2(known, qPrintable(f));
    }
}

QTEST_GUILESS_MAIN(TestExifCorpus)
#include "test_exifcorpus.moc"
