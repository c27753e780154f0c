#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <atomic>

namespace {

std::atomic<bool> programTranslated = false;

// The translator lives as long as the application, which owns it. True when one was found.
bool Install(const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder))
        return QCoreApplication::installTranslator(translator);
    delete translator;
    return false;
}

} // namespace

namespace platform {

void LoadTranslations(const QLocale& locale)
{
    // Built into the program.
    if (Install(locale, QStringLiteral("quentora"), QStringLiteral(":/i18n")))
        programTranslated = true;
    Install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool ProgramTranslated()
{
    return programTranslated;
}

} // namespace platform
