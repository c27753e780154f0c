/*
 * Builds a throwaway folder tree with a main window over it and gives the run tests their shared
 * steps. A test writes pictures, queues their folder, picks in-place or copy mode and calls run(),
 * then reads the log, the queue or the folder list. The steps act on the form's own widgets and
 * models, so the results are those of the window itself.
 */
#include "RunFixture.h"

#include "catalogue/FolderModel.h"
#include "platform/FileOps.h"
#include "queue/QueueModel.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

RunFixture::RunFixture()
{
    const QDir dir(base.path());
    for (const char* name : {"photos", "out", "other", "my.photos"})
        dir.mkdir(QString::fromLatin1(name));
    photos = dir.filePath("photos") + "/";
    out = dir.filePath("out") + "/";
    other = dir.filePath("other") + "/";
    dotted = dir.filePath("my.photos") + "/";
    // The window is declared after base, so it is destroyed before the temporary tree is removed.
    window = std::make_unique<testsupport::WindowFixture>();
    form().prefixEdit->setText("T");
}

RunFixture::~RunFixture()
{
    // Hooks set through faults outlive a test unless cleared, and would act on the next fixture's
    // run.
    platform::faults::Reset();
}

bool RunFixture::show(const QString& folder)
{
    // The tree gives its path without a closing slash; a lone "/" is kept, since chopping it would
    // leave an empty path.
    QString path = folder;
    if (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    return form().SelectFolder(path) && form().SelectedFolderPath() == path;
}

bool RunFixture::queueAll(const QString& folder)
{
    // Rows of another folder may be queued already, so growth is what counts: from 1 row to 2, for
    // example.
    const int before = form().queue->size();
    if (!show(folder))
        return false;
    form().queueAllRows();
    return form().queue->size() > before;
}

bool RunFixture::queueUndatedPair()
{
    const QDateTime longAgo(QDate(1975, 1, 1), QTime(12, 0));
    const QDateTime taken(QDate(2009, 6, 28), QTime(12, 0));
    if (!WritePhotos(photos, {"a.jpg", "b.jpg"}) ||
        !testsupport::SetFileTimes(photos + "a.jpg", longAgo, longAgo) ||
        !testsupport::SetFileTimes(photos + "b.jpg", taken, taken) || !queueAll(photos))
        return false;
    form().addDateCheck->setChecked(true);
    return true;
}

void RunFixture::copyInto(const QString& outputText)
{
    form().copyToFolderRadio->click();
    // The text goes in as given, with no slash added and no path cleaned, so tests can pass odd
    // spellings.
    form().outputFolderEdit->setText(outputText);
}

void RunFixture::inPlace()
{
    form().renameInPlaceRadio->click();
}

void RunFixture::run()
{
    // The click only starts the run; files and log are settled once the form is idle.
    form().renameButton->click();
    QVERIFY(testsupport::WaitIdle(form()));
}

QStringList RunFixture::log() const
{
    // Skipping empty parts makes an empty log an empty list and not a list of one empty text.
    return form().logText->toPlainText().split('\n', Qt::SkipEmptyParts);
}

QStringList RunFixture::queueNames() const
{
    QStringList names;
    for (const ListRow& row : form().queue->rows())
        names.append(row.Name);
    return names;
}

QStringList RunFixture::queueSources() const
{
    QStringList paths;
    for (const ListRow& row : form().queue->rows())
        paths.append(row.path());
    return paths;
}

QStringList RunFixture::listedNames() const
{
    QStringList names;
    for (const ListRow& row : form().folderRows->rows())
        names.append(row.Name);
    return names;
}

QStringList FilesIn(const QString& folder)
{
    // The order ignores letter case, so a.jpg comes before T1.jpg; expected lists must follow it.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System,
                                  QDir::Name | QDir::IgnoreCase);
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, just as an empty file does.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray PhotoBytes(const QString& name)
{
    // The tail is 64 bytes holding the length of the name, 5 for a.jpg.
    return "picture " + name.toUtf8() + QByteArray(64, char(name.size()));
}

bool WritePhotos(const QString& folder, const QStringList& names)
{
    for (const QString& name : names) {
        if (!testsupport::WriteFile(folder + name, PhotoBytes(name)))
            return false;
    }
    return true;
}
