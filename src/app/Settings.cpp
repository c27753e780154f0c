// The window's settings, kept between starts in the desktop's configuration folder.
#include "MainWindow.h"
#include "SpinEdit.h"
#include "naming/SchemeStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>
#include <memory>

namespace {

// Named from the configuration folder as it is now, so that a change of HOME or
// XDG_CONFIG_HOME is followed (QSettings's own paths are fixed at first use).
std::unique_ptr<QSettings> Store()
{
    return std::make_unique<QSettings>(schemes::SettingsPath(), QSettings::IniFormat);
}

void Restore(QSettings& s, const QString& key, QCheckBox* box)
{
    box->setChecked(s.value(key, box->isChecked()).toBool());
}

void Restore(QSettings& s, const QString& key, SpinEdit* spin)
{
    bool ok = false;
    const int value = s.value(key).toInt(&ok);
    if (ok)
        spin->setValue(value);
}

} // namespace

void MainWindow::RestoreSettings()
{
    const auto s = Store();
    if (s->contains(QStringLiteral("Window/Geometry")))
        restoreGeometry(s->value(QStringLiteral("Window/Geometry")).toByteArray());
    folderSplitter->restoreState(s->value(QStringLiteral("Window/Splitter1")).toByteArray());
    mainSplitter->restoreState(s->value(QStringLiteral("Window/Splitter2")).toByteArray());
    queueWorkSplitter->restoreState(s->value(QStringLiteral("Window/Splitter3")).toByteArray());
    folderListView->header()->restoreState(
        s->value(QStringLiteral("Window/FolderColumns")).toByteArray());
    queueView->header()->restoreState(
        s->value(QStringLiteral("Window/QueueColumns")).toByteArray());

    prefixEdit->setText(s->value(QStringLiteral("Scheme/Prefix"), prefixEdit->text()).toString());
    Restore(*s, QStringLiteral("Scheme/AddDate"), addDateCheck);
    Restore(*s, QStringLiteral("Scheme/AddDash"), dashSeparatorCheck);
    Restore(*s, QStringLiteral("Scheme/AddUnderscore"), underscoreSeparatorCheck);
    // The two separators exclude each other, whatever the file says.
    if (dashSeparatorCheck->isChecked())
        underscoreSeparatorCheck->setChecked(false);
    Restore(*s, QStringLiteral("Scheme/Start"), startSpin);
    Restore(*s, QStringLiteral("Scheme/Increment"), incrementSpin);
    Restore(*s, QStringLiteral("Scheme/Digits"), digitsSpin);
    Restore(*s, QStringLiteral("Scheme/AddTime"), timeCheckBox);
    Restore(*s, QStringLiteral("Scheme/AddCamera"), cameraCheckBox);
    Restore(*s, QStringLiteral("Scheme/KeepName"), keepNameCheckBox);
    countComboBox->setCurrentIndex(
        int(CountModeOfWord(s->value(QStringLiteral("Scheme/Count")).toString())
                .value_or(CountMode::Run)));
    // As typed, readable or not: a run refuses a text it cannot read.
    clockEdit->setText(s->value(QStringLiteral("Scheme/ClockOffset")).toString());
    ListSchemes(s->value(QStringLiteral("Scheme/Chosen")).toString());
    Restore(*s, QStringLiteral("Folders/AllKinds"), allKindsCheckBox);
    Restore(*s, QStringLiteral("Folders/Subfolders"), subfoldersCheckBox);
    Restore(*s, QStringLiteral("Run/Companions"), companionsCheckBox);

    if (s->value(QStringLiteral("Run/CopyMode")).toBool()) {
        copyToFolderRadio->setChecked(true);
        chooseCopyToFolder();
    }
    outputFolderEdit->setText(
        s->value(QStringLiteral("Run/OutputFolder"), outputFolderEdit->text()).toString());
    // Selected, not listed: listing is still off while the window starts.
    const QString folder = s->value(QStringLiteral("Folders/Last")).toString();
    if (!folder.isEmpty())
        SelectFolder(folder);
}

void MainWindow::SaveSettings()
{
    const auto s = Store();
    s->setValue(QStringLiteral("Window/Geometry"), saveGeometry());
    s->setValue(QStringLiteral("Window/Splitter1"), folderSplitter->saveState());
    s->setValue(QStringLiteral("Window/Splitter2"), mainSplitter->saveState());
    s->setValue(QStringLiteral("Window/Splitter3"), queueWorkSplitter->saveState());
    s->setValue(QStringLiteral("Window/FolderColumns"), folderListView->header()->saveState());
    s->setValue(QStringLiteral("Window/QueueColumns"), queueView->header()->saveState());
    s->setValue(QStringLiteral("Scheme/Prefix"), prefixEdit->text());
    s->setValue(QStringLiteral("Scheme/AddDate"), addDateCheck->isChecked());
    s->setValue(QStringLiteral("Scheme/AddDash"), dashSeparatorCheck->isChecked());
    s->setValue(QStringLiteral("Scheme/AddUnderscore"), underscoreSeparatorCheck->isChecked());
    s->setValue(QStringLiteral("Scheme/Start"), startSpin->Value());
    s->setValue(QStringLiteral("Scheme/Increment"), incrementSpin->Value());
    s->setValue(QStringLiteral("Scheme/Digits"), digitsSpin->Value());
    s->setValue(QStringLiteral("Scheme/AddTime"), timeCheckBox->isChecked());
    s->setValue(QStringLiteral("Scheme/AddCamera"), cameraCheckBox->isChecked());
    s->setValue(QStringLiteral("Scheme/KeepName"), keepNameCheckBox->isChecked());
    s->setValue(QStringLiteral("Scheme/Count"),
                CountModeWord(CountMode(countComboBox->currentIndex())));
    s->setValue(QStringLiteral("Scheme/ClockOffset"), clockEdit->text());
    s->setValue(QStringLiteral("Scheme/Chosen"), schemeComboBox->currentText());
    s->setValue(QStringLiteral("Run/CopyMode"), copyToFolderRadio->isChecked());
    s->setValue(QStringLiteral("Run/OutputFolder"), outputFolderEdit->text());
    s->setValue(QStringLiteral("Folders/Last"), SelectedFolderPath());
    s->setValue(QStringLiteral("Folders/AllKinds"), allKindsCheckBox->isChecked());
    s->setValue(QStringLiteral("Folders/Subfolders"), subfoldersCheckBox->isChecked());
    s->setValue(QStringLiteral("Run/Companions"), companionsCheckBox->isChecked());
}

void MainWindow::CloseWhenAskedByEnvironment()
{
    // For the test of the settings only: started with QUENTORA_SAVE_AND_QUIT set, the program
    // saves its settings and ends as soon as its event loop runs, asking nothing.
    if (!qEnvironmentVariableIsSet("QUENTORA_SAVE_AND_QUIT"))
        return;
    QTimer::singleShot(0, this, [this] {
        SaveSettings();
        // Not quit(): that closes the window first, which asks the exit question.
        QCoreApplication::exit(0);
    });
}
