#include "Journal.h"

#include "platform/PathCodec.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <charconv>

namespace {

// Paths are kept as the bytes the file system has, so that any name comes back as it was.
QString PathField(const QString& path)
{
    return QString::fromLatin1(platform::EncodePath(path).toBase64());
}

QString PathOf(const QJsonValue& field)
{
    return platform::DecodePath(QByteArray::fromBase64(field.toString().toLatin1()));
}

// Records written once a file are formatted by hand, straight into the bytes to write: a JSON
// document each, or a string each field, costs more than the file operation recorded. Base64
// and digits need no escaping; the stamp's numbers are strings, as JSON numbers lose 64-bit
// precision.
template <class Number> void AppendNumber(QByteArray& out, Number n)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end - digits);
}

void AppendStamp(QByteArray& out, const platform::FileStamp& s)
{
    out += "[\"";
    AppendNumber(out, s.Device);
    out += "\",\"";
    AppendNumber(out, s.Inode);
    out += "\",\"";
    AppendNumber(out, s.Size);
    out += "\",\"";
    AppendNumber(out, s.WrittenNs);
    out += "\"]";
}

void AppendPath(QByteArray& out, const QString& path)
{
    out += '"';
    out += platform::EncodePath(path).toBase64();
    out += '"';
}

std::optional<platform::FileStamp> StampOf(const QJsonValue& field)
{
    const QJsonArray a = field.toArray();
    if (a.size() != 4)
        return std::nullopt;
    return platform::FileStamp{a.at(0).toString().toULongLong(), a.at(1).toString().toULongLong(),
                               a.at(2).toString().toLongLong(), a.at(3).toString().toLongLong()};
}

constexpr qsizetype PendingLimit = 64 * 1024;

QByteArray Line(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace

QString Journal::DefaultPath()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!state.startsWith(QLatin1Char('/')))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/quentora/journal");
}

std::optional<Journal> Journal::Lock(const QString& path, QString& error)
{
    platform::LockedFile file = platform::LockedFile::Open(path, error);
    if (!file.isOpen())
        return std::nullopt;
    return Journal(std::move(file));
}

std::optional<Journal> Journal::Begin(const QString& path, RunMode mode, const QString& runId,
                                      const QString& tempFolder, const QVector<PlannedFile>& plan,
                                      QString& error)
{
    std::optional<Journal> journal = Lock(path, error);
    if (!journal)
        return std::nullopt;
    QByteArray bytes = Line({{"run", runId},
                             {"mode", mode == RunMode::Copy ? "copy" : "rename"},
                             {"temp", PathField(tempFolder)}});
    // About what a record of two long paths takes, so the bytes grow rarely.
    bytes.reserve(bytes.size() + plan.size() * 300);
    for (const PlannedFile& file : plan) {
        bytes += "{\"from\":";
        AppendPath(bytes, file.From);
        if (file.Source) {
            bytes += ",\"source\":";
            AppendStamp(bytes, *file.Source);
        }
        bytes += ",\"to\":";
        AppendPath(bytes, file.To);
        bytes += "}\n";
    }
    error = journal->file_.replace(bytes);
    if (!error.isEmpty())
        return std::nullopt;
    return journal;
}

QString Journal::record(const QByteArray& line)
{
    pending_ += line;
    const QString error = file_.append(pending_);
    pending_.clear();
    return error;
}

QString Journal::copyWritten(int index, const platform::FileStamp& copy)
{
    QByteArray line = "{\"copy\":";
    AppendNumber(line, index);
    line += ",\"stamp\":";
    AppendStamp(line, copy);
    line += "}\n";
    return record(line);
}

QString Journal::done(int index)
{
    // An undo knows a renamed file or a placed copy by its stamp; the record only tells it
    // which files to report when it finds them changed, so it may wait for the next write.
    anyDone_ = true;
    pending_ += "{\"done\":";
    AppendNumber(pending_, index);
    pending_ += "}\n";
    return pending_.size() < PendingLimit ? QString() : record({});
}

QString Journal::sync()
{
    const QString error = record({});
    return error.isEmpty() ? file_.sync() : error;
}

QString Journal::finish()
{
    const QString error = record(Line({{"end", true}}));
    return error.isEmpty() ? file_.sync() : error;
}

QString Journal::markUndone()
{
    const QString error = record(Line({{"undone", true}}));
    return error.isEmpty() ? file_.sync() : error;
}

std::optional<JournalContents> Journal::read() const
{
    const std::optional<QByteArray> bytes = file_.readAll();
    return bytes ? ParseJournal(*bytes) : std::nullopt;
}

std::optional<JournalContents> ParseJournal(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    const QJsonObject head = QJsonDocument::fromJson(lines.value(0)).object();
    if (!head.contains("run"))
        return std::nullopt;
    JournalContents j;
    j.RunId = head.value("run").toString();
    j.Mode = head.value("mode").toString() == "copy" ? RunMode::Copy : RunMode::InPlace;
    j.TempFolder = PathOf(head.value("temp"));
    // A record cut short by a crash is the last line; it and anything unreadable are skipped.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QJsonObject o = QJsonDocument::fromJson(lines.at(i)).object();
        const auto entryAt = [&](const char* key) -> JournalContents::Entry* {
            const int index = o.value(key).toInt(-1);
            return index >= 0 && index < j.Entries.size() ? &j.Entries[index] : nullptr;
        };
        if (o.contains("from")) {
            j.Entries.append(
                {{PathOf(o.value("from")), PathOf(o.value("to")), StampOf(o.value("source"))},
                 std::nullopt,
                 false});
        } else if (JournalContents::Entry* e = entryAt("copy")) {
            e->Copy = StampOf(o.value("stamp"));
        } else if (JournalContents::Entry* e = entryAt("done")) {
            e->Done = true;
        } else if (o.contains("end")) {
            j.Ended = true;
        } else if (o.contains("undone")) {
            j.Undone = true;
        }
    }
    return j;
}
