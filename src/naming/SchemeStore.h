#pragma once

#include "NamingScheme.h"

#include <QStringList>
#include <optional>

class QSettings;

// Named naming schemes, kept in the window's settings file beside its other settings, so that
// the window and the command line share them. A scheme holds the naming controls only: neither
// the mode nor the output folder.
namespace schemes {

// The window's settings file, named from the configuration folder as it is now.
[[nodiscard]] QString SettingsPath();

// The names of the saved schemes, in the order they were first saved.
[[nodiscard]] QStringList Names(QSettings& settings);

// The scheme saved as `name`; no value when none is.
[[nodiscard]] std::optional<NamingScheme> Load(QSettings& settings, const QString& name);

// Saves `scheme` as `name`, replacing a scheme of that name in its place.
void Save(QSettings& settings, const QString& name, const NamingScheme& scheme);

// Deletes the scheme saved as `name`; false when there was none.
bool Remove(QSettings& settings, const QString& name);

} // namespace schemes

// The word that names a way of counting ("run", "day", "folder"), and back.
[[nodiscard]] QString CountModeWord(CountMode mode);
[[nodiscard]] std::optional<CountMode> CountModeOfWord(const QString& word);
