#include "TypeGlobs.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>

namespace {

// The globs that a suffix alone does not settle, in the forms that are quick to test.
struct OtherGlobs
{
    bool known = false;
    QSet<QString> names;     // whole names, lower case
    QStringList tails;       // what follows a leading "*", lower case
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

void Add(OtherGlobs& globs, QStringList& patterns, const QString& glob)
{
    const QString lower = glob.toLower();
    if (!HasWildcard(lower)) {
        globs.names.insert(lower);
        return;
    }
    const QStringView tail = QStringView(lower).mid(1);
    if (lower.startsWith(QLatin1Char('*')) && !HasWildcard(tail)) {
        // "*.jpg" is settled by the suffix; "*.tar.gz", "*~" are not.
        if (!tail.startsWith(QLatin1Char('.')) || tail.lastIndexOf(QLatin1Char('.')) != 0)
            globs.tails.append(tail.toString());
        return;
    }
    patterns.append(QRegularExpression::wildcardToRegularExpression(glob));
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
        if (!dir.exists(QStringLiteral("mime.cache")))
            continue;
        QFile file(dir.filePath(QStringLiteral("globs2")));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        // Lines are "weight:type:glob" with optional flags after another colon.
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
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
    if (!globs.known)
        return true;
    const QString lower = name.toLower();
    if (globs.names.contains(lower))
        return true;
    for (const QString& tail : globs.tails)
        if (lower.endsWith(tail))
            return true;
    return !globs.rest.pattern().isEmpty() && globs.rest.match(name).hasMatch();
}
