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
    const auto found = before_.constFind(path);
    Kept kept = found != before_.cend() && found->Identity == stamp
                    ? *found
                    : Kept{stamp, ReadPictureFacts(path, clockOffset)};
    PictureFacts facts = kept.Facts;
    now_.insert(path, std::move(kept));
    return facts;
}

void FactsCache::beginPass()
{
    before_ = std::move(now_);
    now_.clear();
}
