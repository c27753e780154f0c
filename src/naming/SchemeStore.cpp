/*
 * Keeps named schemes as one QSettings array. Names, Load, Save and Remove all start from ReadAll,
 * which turns the stored array into a list; Save and Remove then change that list and hand it to
 * WriteAll, which replaces the array. No list is kept between calls, so each call works from what
 * the settings hold at that moment. A field must be read and written under the same key, so
 * ReadAll and WriteAll have to change together.
 */
#include "SchemeStore.h"

#include <QSettings>
#include <QStandardPaths>
#include <QVector>

namespace {

const QString Group = QStringLiteral("Schemes");

struct Saved
{
    QString Name;
    NamingScheme Scheme;
};

// An array rather than one group per scheme: a name may hold any character, "/" included.
QVector<Saved> ReadAll(QSettings& s)
{
    QVector<Saved> all;
    // The size is 0 when nothing was ever saved, and the result is then an empty list.
    const int size = s.beginReadArray(Group);
    for (int i = 0; i < size; ++i) {
        s.setArrayIndex(i);
        Saved saved;
        saved.Name = s.value(QStringLiteral("Name")).toString();
        NamingScheme& n = saved.Scheme;
        n.Prefix = s.value(QStringLiteral("Prefix")).toString();
        n.Sep = SchemeSeparator(s.value(QStringLiteral("AddDash")).toBool(),
                                s.value(QStringLiteral("AddUnderscore")).toBool());
        n.AddDate = s.value(QStringLiteral("AddDate")).toBool();
        // The numbers fall back to the defaults of a fresh NamingScheme when their key is absent.
        n.Start = s.value(QStringLiteral("Start"), n.Start).toInt();
        n.Increment = s.value(QStringLiteral("Increment"), n.Increment).toInt();
        n.Digits = s.value(QStringLiteral("Digits"), n.Digits).toInt();
        n.AddTime = s.value(QStringLiteral("AddTime")).toBool();
        n.AddCamera = s.value(QStringLiteral("AddCamera")).toBool();
        n.KeepName = s.value(QStringLiteral("KeepName")).toBool();
        // An absent or unknown word counts as Run, so an entry without this key still loads.
        n.Count =
            CountModeOfWord(s.value(QStringLiteral("Count")).toString()).value_or(CountMode::Run);
        n.ClockOffset =
            ParseClockOffset(s.value(QStringLiteral("ClockOffset")).toString()).value_or(0);
        all.append(saved);
    }
    s.endArray();
    return all;
}

void WriteAll(QSettings& s, const QVector<Saved>& all)
{
    // Written whole: an array left longer than its size keeps stale entries in the file.
    s.remove(Group);
    s.beginWriteArray(Group, int(all.size()));
    for (int i = 0; i < all.size(); ++i) {
        s.setArrayIndex(i);
        const NamingScheme& n = all.at(i).Scheme;
        s.setValue(QStringLiteral("Name"), all.at(i).Name);
        s.setValue(QStringLiteral("Prefix"), n.Prefix);
        // The separator is stored as two flags, and ReadAll builds it again from them. With Flag
        // off, or a text other than these two, both are false.
        s.setValue(QStringLiteral("AddDash"), n.Sep.Flag && n.Sep.Text == u"-");
        s.setValue(QStringLiteral("AddUnderscore"), n.Sep.Flag && n.Sep.Text == u"_");
        s.setValue(QStringLiteral("AddDate"), n.AddDate);
        s.setValue(QStringLiteral("Start"), n.Start);
        s.setValue(QStringLiteral("Increment"), n.Increment);
        s.setValue(QStringLiteral("Digits"), n.Digits);
        s.setValue(QStringLiteral("AddTime"), n.AddTime);
        s.setValue(QStringLiteral("AddCamera"), n.AddCamera);
        s.setValue(QStringLiteral("KeepName"), n.KeepName);
        s.setValue(QStringLiteral("Count"), CountModeWord(n.Count));
        s.setValue(QStringLiteral("ClockOffset"), ClockOffsetText(n.ClockOffset));
    }
    s.endArray();
    // Written out now instead of at some later turn of the event loop, so that another process can
    // read the change.
    s.sync();
}

qsizetype IndexOf(const QVector<Saved>& all, const QString& name)
{
    // The match is exact, upper and lower case being different names.
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all.at(i).Name == name)
            return i;
    }
    return -1;
}

} // namespace

namespace schemes {

QString SettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quentora/quentora.conf");
}

QStringList Names(QSettings& settings)
{
    QStringList names;
    for (const Saved& saved : ReadAll(settings))
        names.append(saved.Name);
    return names;
}

std::optional<NamingScheme> Load(QSettings& settings, const QString& name)
{
    const QVector<Saved> all = ReadAll(settings);
    const qsizetype at = IndexOf(all, name);
    if (at < 0)
        return std::nullopt;
    return all.at(at).Scheme;
}

void Save(QSettings& settings, const QString& name, const NamingScheme& scheme)
{
    QVector<Saved> all = ReadAll(settings);
    const qsizetype at = IndexOf(all, name);
    if (at < 0)
        all.append({name, scheme});
    else
        all[at].Scheme = scheme;
    // The whole list goes back, the other schemes with it, in unchanged order.
    WriteAll(settings, all);
}

bool Remove(QSettings& settings, const QString& name)
{
    QVector<Saved> all = ReadAll(settings);
    const qsizetype at = IndexOf(all, name);
    if (at < 0)
        return false;
    all.remove(at);
    WriteAll(settings, all);
    return true;
}

} // namespace schemes

QString CountModeWord(CountMode mode)
{
    // Run leaves the switch for the return at the end, which also gives a value outside the
    // enumeration a word.
    switch (mode) {
    case CountMode::Day:
        return QStringLiteral("day");
    case CountMode::Folder:
        return QStringLiteral("folder");
    case CountMode::Run:
        break;
    }
    return QStringLiteral("run");
}

std::optional<CountMode> CountModeOfWord(const QString& word)
{
    // Compared with the words CountModeWord writes, so the two directions cannot disagree. A new
    // mode must join this list too, or its saved word would load as Run.
    for (CountMode mode : {CountMode::Run, CountMode::Day, CountMode::Folder}) {
        if (word == CountModeWord(mode))
            return mode;
    }
    return std::nullopt;
}
