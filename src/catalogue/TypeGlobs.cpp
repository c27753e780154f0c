#include "TypeGlobs.h"

#include "platform/FileOps.h"
#include "platform/FileStatus.h"

#include <QDir>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

namespace {

// A glob without wildcards after an optional leading "*": the name ends with `text`, or is
// it when `whole` is set.
struct Ending
{
    QString text;
    bool whole = false;
};

// The globs that a suffix alone does not settle, in forms that are quick to test: the
// endings are filed by their last character, so most names look at none of them.
struct OtherGlobs
{
    bool known = false;
    QHash<char16_t, QList<Ending>> endings;
    QRegularExpression rest; // every other pattern
};

bool IsWildcard(QChar c)
{
    return c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('[');
}

bool HasWildcard(QStringView text)
{
    return std::any_of(text.begin(), text.end(), IsWildcard);
}

char16_t LastKey(QStringView text)
{
    return text.back().toLower().unicode();
}

void Add(OtherGlobs& globs, QStringList& patterns, const QString& glob)
{
    const bool star = glob.startsWith(QLatin1Char('*'));
    const QStringView text = QStringView(glob).mid(star ? 1 : 0);
    if (text.isEmpty() || HasWildcard(text)) {
        patterns.append(QRegularExpression::wildcardToRegularExpression(glob));
        return;
    }
    // "*.jpg" is settled by the suffix; "*.tar.gz", "*~" and whole names are not.
    if (star && text.startsWith(QLatin1Char('.')) && text.lastIndexOf(QLatin1Char('.')) == 0)
        return;
    globs.endings[LastKey(text)].append({text.toString(), !star});
}

OtherGlobs ReadOtherGlobs()
{
    OtherGlobs globs;
    QStringList patterns;
    const QStringList folders =
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("mime"),
                                  QStandardPaths::LocateDirectory);
    for (const QString& folder : folders) {
        const QDir dir(folder);
        if (!platform::FileExists(dir.filePath(QStringLiteral("mime.cache"))))
            continue;
        const std::optional<QByteArray> file =
            platform::ReadRegularFile(dir.filePath(QStringLiteral("globs2")));
        if (!file)
            return {};
        // Lines are "weight:type:glob" with optional flags after another colon.
        for (const QByteArray& bytes : file->split('\n')) {
            const QString line = QString::fromUtf8(bytes).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList fields = line.split(QLatin1Char(':'));
            if (fields.size() >= 3)
                Add(globs, patterns, fields[2]);
        }
        globs.known = true;
    }
    if (!patterns.isEmpty()) {
        globs.rest = QRegularExpression(patterns.join(QLatin1Char('|')),
                                        QRegularExpression::CaseInsensitiveOption);
        if (!globs.rest.isValid())
            return {};
    }
    return globs;
}

} // namespace

bool WholeNameMayDecideType(const QString& name)
{
    static const OtherGlobs globs = ReadOtherGlobs();
    if (!globs.known || name.isEmpty())
        return true;
    const auto endings = globs.endings.constFind(LastKey(name));
    if (endings != globs.endings.constEnd()) {
        for (const Ending& e : *endings) {
            const bool matches = e.whole ? name.compare(e.text, Qt::CaseInsensitive) == 0
                                         : name.endsWith(e.text, Qt::CaseInsensitive);
            if (matches)
                return true;
        }
    }
    return !globs.rest.pattern().isEmpty() && globs.rest.match(name).hasMatch();
}
