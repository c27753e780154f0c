#include "TypeGlobs.h"

#include "platform/FileOps.h"
#include "platform/FileStatus.h"

#include <QDir>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <bitset>
#include <optional>

namespace {

// A glob without wildcards after an optional leading "*": the name ends with `text`, or is
// it when `whole` is set.
struct Ending
{
    QString text;
    bool whole = false;
};

using AsciiSet = std::bitset<128>;

// What every name that a wildcard glob matches holds, checked before the regular expression is
// run: most names hold none of it. Only for ASCII names: the expression folds case by Unicode's
// rules, under which a few other letters match ASCII ones (U+017F, the long s, matches "s").
struct Clue
{
    enum class Where
    {
        Anywhere, // nothing known: every name may match
        First,    // the first character is one of `chars`
        Last,     // the last character is one of `chars`
        Inside    // the name holds `text`, in any case
    };
    Where where = Where::Anywhere;
    AsciiSet chars;
    QString text;
};

// The globs that a suffix alone does not settle, in forms that are quick to test: the
// endings are filed by their last character, so most names look at none of them.
struct OtherGlobs
{
    bool known = false;
    QHash<char16_t, QList<Ending>> endings;
    QRegularExpression rest; // every other pattern
    QList<Clue> clues;       // one for each of those patterns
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

bool IsPlainAscii(QChar c)
{
    return c.unicode() < 128 && c.isLetterOrNumber();
}

void AddBothCases(AsciiSet& chars, char16_t c)
{
    chars.set(c);
    if (c >= u'a' && c <= u'z')
        chars.set(c - u'a' + u'A');
    else if (c >= u'A' && c <= u'Z')
        chars.set(c - u'A' + u'a');
}

// One element of a glob: a "*", or one character; with the characters it matches when they
// are known.
struct Element
{
    std::optional<AsciiSet> chars;
    QChar literal; // the character itself, when the element is one plain character
};

// The characters a "[...]" set holds, both cases, when it is made only of ASCII letters, digits
// and ranges of them; nothing for any other set, which this reading does not take for certain.
std::optional<AsciiSet> SetOf(QStringView inside)
{
    if (inside.isEmpty())
        return std::nullopt;
    AsciiSet chars;
    for (qsizetype i = 0; i < inside.size();) {
        const QChar from = inside[i];
        if (!IsPlainAscii(from))
            return std::nullopt;
        QChar to = from;
        if (i + 2 < inside.size() && inside[i + 1] == u'-') {
            to = inside[i + 2];
            if (!IsPlainAscii(to) || to < from)
                return std::nullopt;
            i += 3;
        } else {
            ++i;
        }
        for (char16_t c = from.unicode(); c <= to.unicode(); ++c)
            AddBothCases(chars, c);
    }
    return chars;
}

// The glob's elements; nothing when it holds an escape or a set that SetOf does not read.
std::optional<QList<Element>> ElementsOf(QStringView glob)
{
    if (glob.contains(u'\\'))
        return std::nullopt;
    QList<Element> elements;
    for (qsizetype i = 0; i < glob.size(); ++i) {
        const QChar c = glob[i];
        Element element;
        if (c == u'[') {
            const qsizetype close = glob.indexOf(u']', i + 1);
            if (close < 0)
                return std::nullopt;
            element.chars = SetOf(glob.mid(i + 1, close - i - 1));
            if (!element.chars)
                return std::nullopt;
            i = close;
        } else if (c.unicode() < 128 && c != u'*' && c != u'?' && c != u']') {
            element.chars.emplace();
            AddBothCases(*element.chars, c.unicode());
            element.literal = c;
        }
        elements.append(element);
    }
    return elements;
}

// The surest clue a glob gives: its first element, its last, or its longest plain run.
Clue ClueOf(QStringView glob)
{
    Clue clue;
    const std::optional<QList<Element>> elements = ElementsOf(glob);
    if (!elements || elements->isEmpty())
        return clue;
    if (const Element& first = elements->front(); first.chars) {
        clue.where = Clue::Where::First;
        clue.chars = *first.chars;
        return clue;
    }
    if (const Element& last = elements->back(); last.chars) {
        clue.where = Clue::Where::Last;
        clue.chars = *last.chars;
        return clue;
    }
    QString run;
    for (const Element& element : *elements) {
        if (element.literal.isNull()) {
            run.clear();
            continue;
        }
        run.append(element.literal);
        if (run.size() > clue.text.size())
            clue.text = run;
    }
    if (!clue.text.isEmpty())
        clue.where = Clue::Where::Inside;
    return clue;
}

bool MayHold(const Clue& clue, QStringView asciiName)
{
    switch (clue.where) {
    case Clue::Where::First:
        return clue.chars.test(asciiName.front().unicode());
    case Clue::Where::Last:
        return clue.chars.test(asciiName.back().unicode());
    case Clue::Where::Inside:
        return asciiName.contains(clue.text, Qt::CaseInsensitive);
    case Clue::Where::Anywhere:
        break;
    }
    return true;
}

bool IsAscii(QStringView name)
{
    return std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 128; });
}

void Add(OtherGlobs& globs, QStringList& patterns, const QString& glob)
{
    const bool star = glob.startsWith(QLatin1Char('*'));
    const QStringView text = QStringView(glob).mid(star ? 1 : 0);
    if (text.isEmpty() || HasWildcard(text)) {
        patterns.append(QRegularExpression::wildcardToRegularExpression(glob));
        globs.clues.append(ClueOf(glob));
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
    if (globs.rest.pattern().isEmpty())
        return false;
    if (IsAscii(name) && std::none_of(globs.clues.cbegin(), globs.clues.cend(),
                                      [&](const Clue& clue) { return MayHold(clue, name); }))
        return false;
    return globs.rest.match(name).hasMatch();
}
