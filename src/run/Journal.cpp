#include "Journal.h"

#include "JournalLine.h"
#include "KeptRuns.h"
#include "platform/PathCodec.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

// Paths are kept as the bytes the file system has, so that any name comes back as it was:
// percent-encoded ("f" and "t"), which leaves a plain name as it is, or in Base64 ("from" and
// "to"), as journals were written before.
QString PathOf(const QJsonObject& o, const char* key, const char* base64Key)
{
    if (const QJsonValue encoded = o.value(QLatin1String(key)); encoded.isString())
        return platform::DecodePath(QByteArray::fromPercentEncoding(encoded.toString().toLatin1()));
    return platform::DecodePath(
        QByteArray::fromBase64(o.value(QLatin1String(base64Key)).toString().toLatin1()));
}

// True for the bytes of a path that need no escape in a JSON string and no percent sign:
// printable ASCII but for '"', '\\' and '%'.
constexpr bool Unescaped(unsigned char c)
{
    return c >= ' ' && c < 127 && c != '"' && c != '\\' && c != '%';
}

// Records written once a file are formatted by hand, straight into the bytes to write: a JSON
// document each, or a string each field, costs more than the file operation recorded. Paths
// percent-encoded and digits need no escaping; the stamp's numbers are in a string, as JSON
// numbers lose 64-bit precision.
template <class Number> void AppendNumber(QByteArray& out, Number n)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end - digits);
}

// A stamp in one string: device, inode, size and last-write nanoseconds, colon between. Made
// in a buffer of its own and added in one piece; each number stops a byte short of the
// buffer's end, so that what follows it always has room.
void AppendStamp(QByteArray& out, const platform::FileStamp& s)
{
    char text[96] = {'"'};
    char* at = text + 1;
    const auto put = [&](auto n, char after) {
        at = std::to_chars(at, text + sizeof text - 1, n).ptr;
        *at++ = after;
    };
    put(s.Device, ':');
    put(s.Inode, ':');
    put(s.Size, ':');
    put(s.WrittenNs, '"');
    out.append(text, at - text);
}

// A path in quotes, its bytes percent-encoded, straight into the room made for it: every byte
// escaped would take three.
void AppendPath(QByteArray& out, const QString& path)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    const auto encode = [&out](const auto& bytes) {
        const qsizetype start = out.size();
        out.resize(start + 3 * bytes.size() + 2);
        char* at = out.data() + start;
        *at++ = '"';
        for (const auto unit : bytes) {
            const auto b = static_cast<unsigned char>(unit);
            if (Unescaped(b)) {
                *at++ = char(b);
                continue;
            }
            *at++ = '%';
            *at++ = Hex[b >> 4];
            *at++ = Hex[b & 0xF];
        }
        *at++ = '"';
        out.truncate(at - out.constData());
    };
    // A path of plain ASCII: its code units are its bytes, taken as they are.
    if (platform::IsPlainAscii(path))
        encode(std::u16string_view(QStringView(path).utf16(), size_t(path.size())));
    else
        encode(platform::EncodePath(path));
}

// The stamp at `key` ("s"), or at `arrayKey` as an array of four strings, as journals were
// written before.
std::optional<platform::FileStamp> StampOf(const QJsonObject& o, const char* key,
                                           const char* arrayKey)
{
    QStringList parts;
    if (const QJsonValue joined = o.value(QLatin1String(key)); joined.isString()) {
        parts = joined.toString().split(QLatin1Char(':'));
    } else {
        for (const QJsonValue& part : o.value(QLatin1String(arrayKey)).toArray())
            parts.append(part.toString());
    }
    if (parts.size() != 4)
        return std::nullopt;
    return platform::FileStamp{parts.at(0).toULongLong(), parts.at(1).toULongLong(),
                               parts.at(2).toLongLong(), parts.at(3).toLongLong()};
}

// Appends {"`key`":`index`}, sealed.
void AppendIndexRecord(QByteArray& out, const char* key, int index)
{
    const qsizetype start = out.size();
    out += "{\"";
    out += key;
    out += "\":";
    AppendNumber(out, index);
    out += '}';
    journalline::Seal(out, start);
}

QByteArray Sealed(const QJsonObject& object)
{
    QByteArray line = QJsonDocument(object).toJson(QJsonDocument::Compact);
    journalline::Seal(line, 0);
    return line;
}

// Records wait until they fill this much. Each flush first syncs the folders renamed in, and in
// a folder of many thousands of files one sync writes back much of the folder: fewer, larger
// flushes make a large run's syncs far cheaper. A record not yet written loses no file: undo
// finds each renamed file by its stamp.
constexpr qsizetype PendingLimit = 1024 * 1024;
// The first line is the run's; it is read on its own before the rest.
constexpr qint64 StartLimit = 64 * 1024;
// The most one file's lines can take (two paths of the system's longest, its stamps and
// records), and what the undo's own lines add.
constexpr qint64 MostPerFile = 64 * 1024;
constexpr qint64 MostBesides = 1024 * 1024;

struct Start
{
    QString RunId;
    RunMode Mode = RunMode::InPlace;
    qint64 StartedMs = 0;
    int Planned = 0;
};

std::optional<Start> StartOf(QByteArrayView line)
{
    const std::optional<QByteArrayView> text = journalline::Checked(line);
    if (!text)
        return std::nullopt;
    const QJsonObject o = QJsonDocument::fromJson(text->toByteArray()).object();
    const int planned = o.value("files").toInt(-1);
    if (!o.value("run").isString() || planned < 0)
        return std::nullopt;
    return Start{o.value("run").toString(),
                 o.value("mode").toString() == "copy" ? RunMode::Copy : RunMode::InPlace,
                 qint64(o.value("started").toDouble()), planned};
}

// Applies one record; false when it is none this journal can hold.
bool Apply(JournalContents& j, const QJsonObject& o)
{
    const auto entryAt = [&](const char* key) -> JournalContents::Entry* {
        const int index = o.value(key).toInt(-1);
        const auto at =
            std::lower_bound(j.Entries.begin(), j.Entries.end(), index,
                             [](const JournalContents::Entry& e, int i) { return e.Index < i; });
        return at != j.Entries.end() && at->Index == index ? &*at : nullptr;
    };
    if (o.contains("i")) {
        const int index = o.value("i").toInt(-1);
        if (index < 0 || index >= j.Planned ||
            (!j.Entries.isEmpty() && index <= j.Entries.last().Index))
            return false;
        j.Entries.append({index,
                          {PathOf(o, "f", "from"), PathOf(o, "t", "to"), StampOf(o, "s", "source")},
                          std::nullopt,
                          false,
                          false});
        return true;
    }
    // A record of a file whose plan line is lost is no fault of its own.
    for (const char* key : {"copy", "done", "undone"}) {
        if (!o.contains(key))
            continue;
        if (o.value(key).toInt(-1) < 0)
            return false;
        if (JournalContents::Entry* e = entryAt(key)) {
            if (*key == 'c')
                e->Copy = StampOf(o, "s", "stamp");
            else if (*key == 'd')
                e->Done = true;
            else
                e->Undone = true;
        }
        return true;
    }
    if (o.contains("end"))
        j.Ended = true;
    else if (o.contains("tried"))
        j.Tried = true;
    else
        return false;
    return true;
}

// The journal's bytes read back. `finished`: the journal's name says the run came to its end.
JournalContents ParseJournal(QByteArrayView bytes, bool finished)
{
    JournalContents j;
    qsizetype at = 0;
    bool first = true;
    while (at < bytes.size()) {
        const qsizetype lineEnd = bytes.indexOf('\n', at);
        const bool cut = lineEnd < 0; // the last line, cut short
        const QByteArrayView line = bytes.sliced(at, (cut ? bytes.size() : lineEnd) - at);
        at = cut ? bytes.size() : lineEnd + 1;
        if (first) {
            const std::optional<Start> start = cut ? std::nullopt : StartOf(line);
            if (!start) {
                j.StartMissing = true;
                return j;
            }
            j.RunId = start->RunId;
            j.Mode = start->Mode;
            j.StartedMs = start->StartedMs;
            j.Planned = start->Planned;
            // No more files than lines can follow.
            j.Entries.reserve(std::min<qsizetype>(j.Planned, (bytes.size() - at) / 16));
            first = false;
            continue;
        }
        const std::optional<QByteArrayView> text = cut ? std::nullopt : journalline::Checked(line);
        const bool applied =
            text && Apply(j, QJsonDocument::fromJson(text->toByteArray()).object());
        // A record cut short is the last one a killed run or undo began; a finished run's lost
        // end is reported on its own.
        if (!applied && !cut)
            ++j.BadRecords;
    }
    j.StartMissing = first;
    j.EndMissing = finished && !j.Ended && !j.StartMissing;
    // A lost record may be a file done: the records no longer tell everything the run did,
    // so its files are looked for as a killed run's are.
    j.Ended = j.Ended && j.BadRecords == 0;
    return j;
}

} // namespace

QString JournalContents::damage() const
{
    if (StartMissing)
        return QStringLiteral("its start");
    QStringList missing;
    if (Entries.size() < Planned)
        missing.append(QString::number(Planned - Entries.size()) + QStringLiteral(" of its ") +
                       QString::number(Planned) + QStringLiteral(" planned files"));
    if (BadRecords > 0)
        missing.append(QString::number(BadRecords) +
                       (BadRecords == 1 ? QStringLiteral(" record") : QStringLiteral(" records")));
    if (EndMissing)
        missing.append(QStringLiteral("its end"));
    return missing.join(QStringLiteral(", "));
}

std::optional<Journal> Journal::Begin(const QString& folder, RunMode mode, const QString& runId,
                                      int files, const std::function<PlannedFile()>& next,
                                      QString& error)
{
    const std::optional<QStringList> made = platform::MakeFolders(folder);
    if (!made) {
        error = QStringLiteral("cannot create the folder ") + folder;
        return std::nullopt;
    }
    // The plan is written under a name no undo looks at, so that a plan that cannot be
    // written whole (the disk is full) is never taken for a run.
    const QString planPath = keptruns::PlanPath(folder, runId);
    platform::LockedFile file = platform::LockedFile::Create(planPath, error);
    if (!file.isOpen())
        return std::nullopt;
    error.clear();
    QByteArray bytes = Sealed({{"run", runId},
                               {"mode", mode == RunMode::Copy ? "copy" : "rename"},
                               {"started", double(QDateTime::currentMSecsSinceEpoch())},
                               {"files", files}});
    // The plan goes out in pieces: a run of many files never holds it whole.
    constexpr qsizetype Piece = 1024 * 1024;
    bytes.reserve(Piece + 64 * 1024);
    for (int i = 0; i < files && error.isEmpty(); ++i) {
        const PlannedFile planned = next();
        const qsizetype start = bytes.size();
        bytes += "{\"i\":";
        AppendNumber(bytes, i);
        bytes += ",\"f\":";
        AppendPath(bytes, planned.From);
        if (planned.Source) {
            bytes += ",\"s\":";
            AppendStamp(bytes, *planned.Source);
        }
        bytes += ",\"t\":";
        AppendPath(bytes, planned.To);
        bytes += '}';
        journalline::Seal(bytes, start);
        if (bytes.size() >= Piece) {
            error = file.append(bytes);
            // Emptied, not freed: the next piece reuses the room.
            bytes.resize(0);
        }
    }
    const QString path = keptruns::UnfinishedPath(folder, runId);
    if (error.isEmpty())
        error = file.append(bytes);
    if (error.isEmpty())
        error = file.sync();
    if (error.isEmpty())
        error = platform::MoveOwnFile(planPath, path);
    if (!error.isEmpty()) {
        QFile::remove(planPath);
        return std::nullopt;
    }
    // The journal's name is as durable as its plan: each folder made for it is synced in its
    // parent, and the journal in its folder.
    for (const QString& f : *made)
        (void)platform::SyncFolder(QFileInfo(f).path());
    error = platform::SyncFolder(folder);
    if (!error.isEmpty()) {
        QFile::remove(path);
        return std::nullopt;
    }
    return Journal(std::move(file), path, false);
}

QString Journal::TooLarge()
{
    return QStringLiteral("larger than its run could make");
}

std::optional<Journal> Journal::Lock(const QString& path, bool finished, QString& error)
{
    platform::LockedFile file = platform::LockedFile::OpenExisting(path, error);
    if (!file.isOpen())
        return std::nullopt;
    return Journal(std::move(file), path, finished);
}

QString Journal::flush()
{
    // A rename is made durable in its folder before its record: after a power cut the
    // journal never claims a rename the disk lost.
    for (const QString& folder : std::as_const(pendingFolders_))
        (void)platform::SyncFolder(folder);
    pendingFolders_.clear();
    lastPendingFolder_.clear();
    if (pending_.isEmpty())
        return {};
    const QString error = file_.append(pending_);
    // Emptied, not freed: a run's records reuse one room rather than take a new one each time.
    pending_.resize(0);
    return error;
}

QString Journal::record(const QByteArray& line)
{
    pending_ += line;
    return flush();
}

QString Journal::waiting(const char* key, int index, const QString& folder)
{
    // A folder's rows follow one another and share its text: it goes into the set once.
    if (!folder.isEmpty() && folder.constData() != lastPendingFolder_.constData()) {
        pendingFolders_.insert(folder);
        lastPendingFolder_ = folder;
    }
    AppendIndexRecord(pending_, key, index);
    return pending_.size() < PendingLimit ? QString() : flush();
}

QString Journal::copyWritten(int index, const platform::FileStamp& copy)
{
    QByteArray line = "{\"copy\":";
    AppendNumber(line, index);
    line += ",\"s\":";
    AppendStamp(line, copy);
    line += '}';
    journalline::Seal(line, 0);
    pending_ += line;
    return pending_.size() < PendingLimit ? QString() : flush();
}

QString Journal::done(int index, const QString& folder)
{
    anyDone_ = true;
    return waiting("done", index, folder);
}

QString Journal::sync()
{
    const QString error = flush();
    return error.isEmpty() ? file_.sync() : error;
}

QString Journal::finish()
{
    if (!anyDone_) {
        pending_.clear();
        pendingFolders_.clear();
        lastPendingFolder_.clear();
        return QFile::remove(path_) ? QString() : QStringLiteral("cannot remove ") + path_;
    }
    QString error = record(Sealed({{"end", true}}));
    if (error.isEmpty())
        error = file_.sync();
    const QFileInfo info(path_);
    const QString finished =
        keptruns::FinishedPath(info.path(), info.fileName().section(QLatin1Char('.'), 0, 0));
    if (error.isEmpty())
        error = platform::MoveOwnFile(path_, finished);
    if (error.isEmpty()) {
        path_ = finished;
        finished_ = true;
    }
    // Only a run that is kept makes room for itself: one that changed nothing removes no
    // other run.
    keptruns::Prune(info.path());
    return error;
}

std::optional<JournalContents> Journal::read(QString& error) const
{
    const std::optional<QByteArray> start = file_.readStart(StartLimit);
    if (!start) {
        error = qt_error_string(errno);
        return std::nullopt;
    }
    const qsizetype lineEnd = start->indexOf('\n');
    const std::optional<Start> run =
        lineEnd < 0 ? std::nullopt : StartOf(QByteArrayView(*start).first(lineEnd));
    if (!run)
        return ParseJournal(*start, finished_);
    const qint64 most = MostBesides + qint64(run->Planned) * MostPerFile;
    if (file_.size() > most) {
        error = TooLarge();
        return std::nullopt;
    }
    // Locked, the journal cannot grow past what was measured.
    const std::optional<QByteArray> bytes = file_.readAll(most);
    if (!bytes) {
        error = qt_error_string(errno);
        return std::nullopt;
    }
    return ParseJournal(*bytes, finished_);
}

QString Journal::undone(int index, const QString& folder)
{
    return waiting("undone", index, folder);
}

QString Journal::endUndo(bool filesLeft)
{
    if (!filesLeft) {
        // Every file is back: the journal goes once they are durable.
        pending_.clear();
        QString error = flush();
        if (error.isEmpty() && !QFile::remove(path_))
            error = QStringLiteral("cannot remove ") + path_;
        return error;
    }
    const QString error = record(Sealed({{"tried", true}}));
    return error.isEmpty() ? file_.sync() : error;
}
