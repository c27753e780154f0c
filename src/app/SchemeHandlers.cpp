// "Scheme", "Save…" and "Delete": named naming schemes, in the settings file the command line
// reads too.
#include "MainWindow.h"
#include "SchemeOf.h"
#include "dialogs/Dialogs.h"
#include "naming/SchemeStore.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QSettings>

namespace {

// Whether the settings file took the change; when not, says so in a box, since the list
// would otherwise show a scheme that the next start, or the command line, does not have.
bool Written(MainWindow& form, const QSettings& s)
{
    if (s.status() == QSettings::NoError)
        return true;
    platform::Dialogs::message(
        &form, platform::Dialogs::Icon::Error, QStringLiteral("Quentora"),
        QCoreApplication::translate("MainWindow", "Cannot write the schemes to %1.")
            .arg(s.fileName()));
    return false;
}

} // namespace

void MainWindow::ListSchemes(const QString& current)
{
    QSettings s(schemes::SettingsPath(), QSettings::IniFormat);
    schemeComboBox->clear();
    schemeComboBox->addItems(schemes::Names(s));
    schemeComboBox->setCurrentIndex(schemeComboBox->findText(current, Qt::MatchExactly));
    deleteSchemeButton->setEnabled(schemeComboBox->currentIndex() >= 0);
}

void MainWindow::schemeChosen()
{
    QSettings s(schemes::SettingsPath(), QSettings::IniFormat);
    const std::optional<NamingScheme> scheme = schemes::Load(s, schemeComboBox->currentText());
    deleteSchemeButton->setEnabled(scheme.has_value());
    if (scheme)
        ShowScheme(*this, *scheme);
}

void MainWindow::saveScheme()
{
    if (ClockOffsetRefused(*this))
        return;
    const std::optional<QString> typed = platform::Dialogs::text(
        this, tr("Save the scheme"), tr("Name of the scheme:"), schemeComboBox->currentText());
    const QString name = typed ? typed->trimmed() : QString();
    if (name.isEmpty())
        return;
    QSettings s(schemes::SettingsPath(), QSettings::IniFormat);
    if (schemes::Names(s).contains(name) &&
        platform::Dialogs::question(
            this, QStringLiteral("Quentora"),
            tr("A scheme named %1 is saved already. Replace it?").arg(name)) !=
            platform::Dialogs::Button::Yes)
        return;
    schemes::Save(s, name, SchemeOf(*this));
    if (Written(*this, s))
        ListSchemes(name);
}

void MainWindow::deleteScheme()
{
    const QString name = schemeComboBox->currentText();
    if (schemeComboBox->currentIndex() < 0 ||
        platform::Dialogs::question(this, QStringLiteral("Quentora"),
                                    tr("Delete the scheme %1?").arg(name)) !=
            platform::Dialogs::Button::Yes)
        return;
    QSettings s(schemes::SettingsPath(), QSettings::IniFormat);
    schemes::Remove(s, name);
    if (Written(*this, s))
        ListSchemes({});
}
