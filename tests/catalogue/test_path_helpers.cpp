/*
 * Checks the path helpers as plain text functions, with no file touched. Each data slot declares
 * the same three columns through columns() and fills them through row(), and the test slot of the
 * same name runs once per row. The style is passed in, so the Windows and Posix rules are both
 * tested on whatever platform runs this.
 */
#include "catalogue/PathHelpers.h"

#include <QTest>

Q_DECLARE_METATYPE(PathStyle)

class TestPathHelpers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void includeBackslash_data();
    void includeBackslash();
    void nameOfPath_data();
    void nameOfPath();
    void extOfName_data();
    void extOfName();
    void dirOfPath_data();
    void dirOfPath();
};

namespace {

// Has to run before the first row() of a data slot, since a row's values are matched to the
// columns by order and type.
void columns()
{
    QTest::addColumn<PathStyle>("style");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
}

void row(const char* tag, PathStyle style, const char* text, const char* expected)
{
    QTest::newRow(tag) << style << QString::fromUtf8(text) << QString::fromUtf8(expected);
}

constexpr PathStyle Win = PathStyle::Windows;
constexpr PathStyle Posix = PathStyle::Posix;

} // namespace

void TestPathHelpers::includeBackslash_data()
{
    columns();
    row("win drive", Win, "C:", "C:\\");
    row("win drive root", Win, "C:\\", "C:\\");
    row("win empty", Win, "", "\\");
    row("win folder", Win, "C:\\Photos", "C:\\Photos\\");
    // A text that already ends in a separator comes back as it is, even with two of them; nothing
    // is collapsed.
    row("win two closing", Win, "C:\\Photos\\\\", "C:\\Photos\\\\");
    row("win slash is no separator", Win, "C:/Photos/", "C:/Photos/\\");
    row("posix root", Posix, "/", "/");
    row("posix empty", Posix, "", "/");
    row("posix folder", Posix, "/home/ann", "/home/ann/");
    row("posix backslash is ordinary", Posix, "a\\", "a\\/");
    row("posix colon is ordinary", Posix, "C:", "C:/");
}

void TestPathHelpers::includeBackslash()
{
    QFETCH(PathStyle, style);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Kept to show that the helper hands back a new text and leaves its argument alone.
    const QString before = text;
    QCOMPARE(IncludeBackslash(text, style), expected);
    QCOMPARE(text, before);
}

void TestPathHelpers::nameOfPath_data()
{
    columns();
    row("win file", Win, "C:\\Photos\\IMG_0001.JPG", "IMG_0001.JPG");
    row("win unc", Win, "\\\\server\\share\\a.jpg", "a.jpg");
    row("win closing backslash", Win, "C:\\Photos\\", "");
    row("win leading backslash", Win, "\\a.jpg", "a.jpg");
    row("win bare name", Win, "a.jpg", "a.jpg");
    // The colon does not part the drive from the name, so C: stays in the result; only a backslash
    // cuts under Windows.
    row("win drive joined to name", Win, "C:a.jpg", "C:a.jpg");
    row("win slash is no separator", Win, "Photos/a.jpg", "Photos/a.jpg");
    row("win empty", Win, "", "");
    row("posix root", Posix, "/", "");
    row("posix root file", Posix, "/a.jpg", "a.jpg");
    row("posix dotted folder", Posix, "dir.d/file", "file");
    row("posix colon in name", Posix, "/mnt/c:a.jpg", "c:a.jpg");
    row("posix windows path is one name", Posix, "C:\\Photos\\a.jpg", "C:\\Photos\\a.jpg");
}

void TestPathHelpers::nameOfPath()
{
    QFETCH(PathStyle, style);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(NameOfPath(text, style), expected);
}

void TestPathHelpers::extOfName_data()
{
    // The extension does not depend on the separator: the search for the dot crosses it.
    columns();
    row("plain", Win, "IMG_0001.JPG", "JPG");
    row("case kept", Win, "a.JpEg", "JpEg");
    // Without a dot the whole text comes back, not an empty one, so a caller cannot tell README
    // from a.README by the result.
    row("no dot gives the whole name", Win, "README", "README");
    row("dot first", Win, ".jpg", "");
    row("single dot", Win, ".", "");
    row("ends in dot", Win, "a.", "");
    row("double extension", Win, "a.tar.gz", "gz");
    row("two leading dots", Win, "..jpg", "jpg");
    // The last dot is the one in dir.d, so all that follows it is returned, separator included.
    // Callers that want a real extension must pass a bare name.
    row("dot in folder found", Win, "C:\\dir.d\\file", "d\\file");
    row("dot in posix folder found", Posix, "dir.d/file", "d/file");
    row("empty", Win, "", "");
}

void TestPathHelpers::extOfName()
{
    // The style column is filled but not fetched, as ExtOfName takes no style.
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ExtOfName(text).toString(), expected);
}

void TestPathHelpers::dirOfPath_data()
{
    columns();
    row("win file", Win, "C:\\Photos\\IMG_0001.JPG", "C:\\Photos");
    row("win drive root keeps backslash", Win, "C:\\IMG_0001.JPG", "C:\\");
    row("win unc", Win, "\\\\server\\share\\a.jpg", "\\\\server\\share");
    // The last part has no dot, so it is not taken for a file and the result is empty rather than
    // C:\dir.d.
    row("win no dot in last part", Win, "C:\\dir.d\\file", "");
    // The dot alone decides: a folder called 2020.05 is treated as a file name, and its parent is
    // returned.
    row("win dotted folder gives parent", Win, "C:\\Photos\\2020.05", "C:\\Photos");
    row("win closing backslash", Win, "C:\\Photos.d\\", "");
    row("win dotted name alone", Win, "a.jpg", "");
    row("win single leading backslash", Win, "\\a.jpg", "");
    row("win drive joined to name", Win, "C:a.jpg", "");
    row("win empty", Win, "", "");
    // The root's slash stays, because cutting it would leave an empty text, which is the answer
    // for no folder.
    row("posix root keeps slash", Posix, "/a.jpg", "/");
    row("posix file", Posix, "/home/ann/a.jpg", "/home/ann");
    row("posix no dot in last part", Posix, "dir.d/file", "");
    row("posix closing slash", Posix, "/home/ann.d/", "");
    row("posix dotted name alone", Posix, "a.jpg", "");
    row("posix colon ordinary", Posix, "/mnt/c:/a.jpg", "/mnt/c:");
    row("posix drive-like folder", Posix, "c:/a.jpg", "c:");
    row("posix colon in name", Posix, "x/a:b.jpg", "x");
    row("posix empty", Posix, "", "");
}

void TestPathHelpers::dirOfPath()
{
    QFETCH(PathStyle, style);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(DirOfPath(text, style), expected);
}

// No application object is created; the helpers only work on strings.
QTEST_APPLESS_MAIN(TestPathHelpers)
#include "test_path_helpers.moc"
