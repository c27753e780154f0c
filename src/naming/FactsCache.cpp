#include "FactsCache.h"

#include "platform/FileStatus.h"

PictureFacts FactsCache::read(const QString& path, qint64 clockOffset)
{
    // The status is taken before the read: a file changed meanwhile is read again next time.
    const std::optional<platform::FileStatus> status = platform::StatusOf(path);
    if (!status)
        return ReadPictureFacts(path, clockOffset);
    const Stamp stamp{status->Size,
                      status->LastWrite.Seconds,
                      status->LastWrite.Nanoseconds,
                      status->Device,
                      status->Inode,
                      clockOffset};
    auto found = kept_.find(path);
    if (found != kept_.end() && found->Identity == stamp) {
        found->Pass = pass_;
        return factsOf(*found);
    }
    PictureFacts facts = ReadPictureFacts(path, clockOffset);
    Kept kept = keep(stamp, facts);
    // A date the compact form cannot hold is read again next time rather than lost.
    if (facts.Date && !kept.Day.isValid())
        kept_.remove(path);
    else
        kept_.insert(path, std::move(kept));
    return facts;
}

FactsCache::Kept FactsCache::keep(const Stamp& stamp, const PictureFacts& facts)
{
    Kept kept{stamp, facts.Taken, {}, {}, {}, facts.FileDate, pass_};
    if (facts.Date) {
        kept.Day = QDate::fromString(*facts.Date, PictureDayFormat);
        kept.Time = QTime::fromString(facts.Time, PictureTimeFormat);
    }
    if (!facts.Camera.isEmpty())
        kept.Camera = *cameras_.insert(facts.Camera);
    return kept;
}

PictureFacts FactsCache::factsOf(const Kept& kept)
{
    PictureFacts facts;
    facts.Taken = kept.Taken;
    if (kept.Day.isValid()) {
        facts.Date = kept.Day.toString(PictureDayFormat);
        facts.Time = kept.Time.toString(PictureTimeFormat);
    }
    facts.FileDate = kept.FileDate;
    facts.Camera = kept.Camera;
    return facts;
}

void FactsCache::beginPass()
{
    const quint32 before = pass_;
    kept_.removeIf(
        [before](const QHash<QString, Kept>::iterator& it) { return it.value().Pass != before; });
    ++pass_;
}
