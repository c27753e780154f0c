/*
 * Checks how file names are sorted into kinds. One pair of slots feeds bare extensions, flattened
 * from a table of kinds with their spellings into a row per extension. The other feeds whole
 * paths, where finding the extension is the harder part, and checks that the yes-or-no question of
 * photo or video agrees with the kind.
 */
#include "formats/FileKind.h"

#include <QTest>

using formats::Kind;

Q_DECLARE_METATYPE(formats::Kind)

// The one table of kinds, per extension in any letter case.
class TestKinds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kindOfExtension_data();
    void kindOfExtension();
    void kindOfFile_data();
    void kindOfFile();
};

void TestKinds::kindOfExtension_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<Kind>("kind");
    // Several of the Unknown entries are near misses: cut short, too long, with a dot inside or
    // with a trailing blank, so a match by prefix or after trimming would show.
    const QList<QPair<Kind, QStringList>> table{
        {Kind::Jpeg, {"jpg", "JPG", "jpeg", "Jpeg", "jpe", "jfif", "JFIF"}},
        {Kind::Tiff, {"tif", "TIF", "tiff", "TiFf"}},
        {Kind::TiffRaw,
         {"dng", "nef", "NRW", "arw", "srf", "sr2", "CR2", "orf", "pef", "rw2", "srw", "erf", "3fr",
          "iiq", "MOS"}},
        {Kind::Raf, {"raf", "RAF"}},
        {Kind::Heif, {"heic", "HEIC", "heif", "hif", "avif"}},
        {Kind::Cr3, {"cr3", "CR3"}},
        {Kind::Png, {"png", "PNG"}},
        {Kind::Webp, {"webp", "WebP"}},
        {Kind::Video, {"mov", "MOV", "mp4", "m4v", "3gp", "3GP"}},
        {Kind::Unknown, {"", "jp", "jpgx", "tiffs", "j.pg", "cr", "mp3", "gif", "txt", "heic "}},
    };
    for (const auto& [kind, extensions] : table) {
        for (const QString& e : extensions)
            QTest::newRow(qPrintable(e.isEmpty() ? QStringLiteral("(none)") : e)) << e << kind;
    }
}

void TestKinds::kindOfExtension()
{
    QFETCH(QString, extension);
    QFETCH(Kind, kind);
    QCOMPARE(formats::KindOfExtension(extension.toStdString()), kind);
}

void TestKinds::kindOfFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<Kind>("kind");
    QTest::newRow("name") << "IMG_0001.HEIC" << Kind::Heif;
    QTest::newRow("path") << "/photos/2024/clip.MOV" << Kind::Video;
    QTest::newRow("last dot counts") << "a.jpg.png" << Kind::Png;
    QTest::newRow("no dot") << "jpg" << Kind::Unknown;
    // The dot belongs to a folder, so the search for it must not go past the last slash.
    QTest::newRow("dot in the folder only") << "/photos.jpg/readme" << Kind::Unknown;
    QTest::newRow("ends with a dot") << "a.jpg." << Kind::Unknown;
    QTest::newRow("hidden file") << ".jpg" << Kind::Jpeg;
    // U+0100 is the first character past Latin-1, which ends at U+00FF.
    QTest::newRow("letter outside Latin-1") << "a.j\u0100g" << Kind::Unknown;
    QTest::newRow("long extension") << "a.jpegjpeg" << Kind::Unknown;
}

void TestKinds::kindOfFile()
{
    QFETCH(QString, path);
    QFETCH(Kind, kind);
    QCOMPARE(formats::KindOfFile(path), kind);
    QCOMPARE(formats::IsPhotoOrVideo(path), kind != Kind::Unknown);
}

QTEST_GUILESS_MAIN(TestKinds)
#include "test_kinds.moc"
