#pragma once

class QLocale;

namespace platform {

// Installs the program's texts and Qt's own (its standard buttons) in the language of
// `locale`, where a translation exists; English stays where none does. Call once the
// application object exists.
void LoadTranslations(const QLocale& locale);
// True once LoadTranslations has installed a translation of the program's own texts.
[[nodiscard]] bool ProgramTranslated();

} // namespace platform
