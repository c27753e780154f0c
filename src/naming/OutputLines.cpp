/*
 * Makes the new path of each row in list order, with flags on its date, a log of unreadable dates
 * and, on request, file stamps. For each row it reads the facts if the scheme needs them, picks
 * the running number, composes the name and compares the line with `earlier`. The result shares
 * `earlier` while the lines agree and becomes a list of its own at the first difference. The step
 * callback can stop the build between rows.
 */
#include "OutputLines.h"

#include "FactsCache.h"
#include "PictureDate.h"
#include "catalogue/PathHelpers.h"
#include "platform/FileOps.h"
#include "platform/FileStatus.h"
#include "platform/FolderLooks.h"

#include <QHash>
#include <QStringBuilder>

OutputLines BuildOutputLines(const QVector<ListRow>& rows, const NamingScheme& scheme,
                             bool copyMode, const QString& outputFolder,
                             const std::function<bool(int done)>& step, FactsCache* cache,
                             const PathList& earlier, bool keepStamps)
{
    OutputLines out;
    out.DateMissing.reserve(rows.size());
    out.FileDate.reserve(rows.size());
    const bool needsDate = scheme.AddDate || scheme.AddTime;
    // Counting by day needs the date even when the name doesn't show it.
    const bool readsFile = needsDate || scheme.AddCamera || scheme.Count == CountMode::Day;
    // With a cache the file is opened inside it, so there is no open file here to take a stamp
    // from.
    keepStamps = keepStamps && readsFile && !cache;
    if (keepStamps)
        out.Stamps.reserve(rows.size());
    // The files counted so far per date text or per folder.
    QHash<QString, qint32> counted;
    // Comes before the first read, because it drops the facts that the previous pass did not ask
    // for.
    if (cache && readsFile)
        cache->beginPass();
    platform::FolderLooks looks;
    // The first lines that are those of `earlier` are taken from it only once one differs:
    // while all are the same, `earlier` is the whole list, and no second list as long is made.
    qsizetype asEarlier = 0;
    bool differs = false;
    for (int i = 0; i < rows.size(); ++i) {
        const ListRow& row = rows.at(i);
        NameFacts facts;
        bool dateMissing = false;
        bool fileDate = false;
        if (readsFile) {
            PictureFacts read;
            if (cache) {
                read = cache->read(row.Directory, row.Name, scheme.ClockOffset, &looks);
            } else {
                const QString path = row.path();
                const platform::ReadOnlyFile file(path, looks);
                // The file's stamp as the name was made from it, for the run's plan.
                if (keepStamps) {
                    const std::optional<platform::FileStatus> status = file.status();
                    // A file that is no longer the one the row identified gets an empty stamp
                    // rather than none, so that stamps and rows keep the same indexes.
                    out.Stamps.append(
                        status && status->Device == row.Identity.Device &&
                                status->Inode == row.Identity.Inode
                            ? ReadStamp{status->Size, platform::StampOf(*status).WrittenNs}
                            : ReadStamp{});
                }
                read = ReadPictureFacts(file, path, scheme.ClockOffset);
            }
            facts.Date = read.Date.value_or(QString());
            facts.Time = read.Time;
            facts.Camera = read.Camera;
            fileDate = read.FileDate;
            dateMissing = needsDate && !read.Date;
            if (dateMissing)
                out.Log.append(QStringLiteral("Cannot read date:") + row.path());
        }
        if (scheme.KeepName)
            facts.OldName = OldNameOf(row.Name);
        qint32 n = i + 1;
        // A new key starts at 0, so its first file gets 1. Files without a date share one count
        // under the empty text.
        if (scheme.Count == CountMode::Day)
            n = ++counted[facts.Date];
        else if (scheme.Count == CountMode::Folder)
            n = ++counted[row.Directory];
        out.DateMissing.append(dateMissing);
        out.FileDate.append(fileDate && !dateMissing && needsDate);
        const QString& folder = copyMode ? outputFolder : row.Directory;
        const QString name = NameStem(scheme, facts, n) % QLatin1Char('.') % ExtOfName(row.Name);
        const bool same =
            i < earlier.size() && earlier.nameAt(i) == name && earlier.folderAt(i) == folder;
        // After the first difference, lines that match again are still appended, since the new
        // list must hold them all.
        if (same && !differs) {
            ++asEarlier;
        } else {
            if (!differs) {
                differs = true;
                out.Lines.reserve(rows.size(), rows.size() * (name.size() + 8));
                // The lines that agreed so far were only counted, so they are copied in before the
                // one that differs.
                out.Lines.append(earlier, asEarlier);
            }
            out.Lines.append(folder, name);
        }
        // Asked after the row is stored, so a stop keeps that row. A stop on the last row leaves
        // nothing undone and does not clear Complete.
        if (step && !step(i + 1) && i + 1 < rows.size()) {
            out.Complete = false;
            break;
        }
    }
    // `earlier` may be longer than what was built: with 5 earlier lines and 3 matching rows, only
    // its first 3 are taken.
    if (!differs)
        out.Lines = asEarlier == earlier.size() ? earlier : earlier.first(asEarlier);
    else
        out.Lines.squeeze();
    return out;
}
