#include "FactsCache.h"

#include "platform/FileStatus.h"
#include "platform/FolderLooks.h"

#include <optional>

namespace {

// The number that `digits` (of exactly `width` decimal digits) write; none for any other text.
std::optional<quint32> DigitsValue(const QString& digits, qsizetype width)
{
    if (digits.size() != width)
        return std::nullopt;
    quint32 value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

PictureFacts FactsCache::read(const QString& folder, const QString& name, qint64 clockOffset,
                              platform::FolderLooks* looks)
{
    const QString path = folder + name;
    // Facts read with another offset would give other times.
    if (clockOffset != clockOffset_) {
        kept_.clear();
        clockOffset_ = clockOffset;
    }
    const auto stampOf = [](const platform::FileStatus& status) {
        return Stamp{status.Size, status.LastWrite.Seconds, status.Device, status.Inode,
                     status.LastWrite.Nanoseconds};
    };
    const quint64 key = qHashMulti(0, folder, name);
    auto found = kept_.find(key);
    if (found != kept_.end()) {
        // A look at the file tells whether what is kept still holds, for less than a reading.
        const std::optional<platform::FileStatus> status =
            looks ? looks->statusOf(path) : platform::StatusOf(path);
        if (status && found->stamp() == stampOf(*status)) {
            found->Pass = pass_;
            return factsOf(*found);
        }
    }
    const platform::ReadOnlyFile file =
        looks ? platform::ReadOnlyFile(path, *looks) : platform::ReadOnlyFile(path);
    // The stamp is the open file's, taken before the read: a file changed meanwhile is read
    // again next time.
    const std::optional<platform::FileStatus> status = file.status();
    PictureFacts facts = ReadPictureFacts(file, path, clockOffset);
    if (!status)
        return facts;
    Kept kept = keep(stampOf(*status), facts);
    // A date the compact form cannot hold is read again next time rather than lost.
    if ((facts.Date && kept.Day == 0) || (facts.Taken && !facts.Taken->isValid()))
        kept_.remove(key);
    else
        kept_.insert(key, std::move(kept));
    return facts;
}

FactsCache::Kept FactsCache::keep(const Stamp& stamp, const PictureFacts& facts)
{
    Kept kept{stamp.Size,
              stamp.WrittenSeconds,
              stamp.Device,
              stamp.Inode,
              facts.Taken.value_or(QDateTime()),
              stamp.WrittenNanoseconds,
              pass_,
              0,
              0,
              0,
              facts.FileDate};
    const std::optional<quint32> day = facts.Date ? DigitsValue(*facts.Date, 8) : std::nullopt;
    const std::optional<quint32> time = DigitsValue(facts.Time, 6);
    if (day && time && *day != 0) {
        kept.Day = *day;
        kept.Time = *time;
    }
    if (!facts.Camera.isEmpty()) {
        auto index = cameraIndex_.constFind(facts.Camera);
        if (index == cameraIndex_.cend()) {
            index = cameraIndex_.insert(facts.Camera, quint32(cameras_.size()));
            cameras_.append(facts.Camera);
        }
        kept.Camera = *index;
    }
    return kept;
}

PictureFacts FactsCache::factsOf(const Kept& kept) const
{
    PictureFacts facts;
    if (kept.Taken.isValid())
        facts.Taken = kept.Taken;
    if (kept.Day != 0) {
        facts.Date = ZeroPadded(int(kept.Day), 8);
        facts.Time = ZeroPadded(int(kept.Time), 6);
    }
    facts.FileDate = kept.FileDate;
    facts.Camera = cameras_.at(kept.Camera);
    return facts;
}

void FactsCache::clear()
{
    kept_ = {};
    cameras_ = {QString()};
    cameraIndex_ = {};
}

void FactsCache::beginPass()
{
    const quint32 before = pass_;
    kept_.removeIf(
        [before](const QHash<quint64, Kept>::iterator& it) { return it.value().Pass != before; });
    ++pass_;
}
