#include "MainWindow.h"
#include "dialogs/Dialogs.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

void MainWindow::chooseRenameInPlace()
{
    outputFolderBox->setVisible(copyToFolderRadio->isChecked());
    if (renameInPlaceRadio->isChecked())
        renameButton->setText(tr("&Rename"));
}

void MainWindow::chooseCopyToFolder()
{
    outputFolderBox->setVisible(copyToFolderRadio->isChecked());
    if (copyToFolderRadio->isChecked())
        renameButton->setText(tr("&Rename&&Copy"));
}

void MainWindow::chooseOutputFolder()
{
    const std::optional<QString> folder =
        platform::Dialogs::existingDirectory(this, tr("Select Directory"));
    if (!folder)
        return;
    // The root comes back with its separator; every other folder gets exactly one.
    outputFolderEdit->setText(folder->endsWith(QLatin1Char('/')) ? *folder
                                                                 : *folder + QLatin1Char('/'));
}

void MainWindow::outputFolderChanged() {}

void MainWindow::openOutputFolder()
{
    // The field's text as it stands: a relative text stays a relative address and an empty
    // one an empty address, which the desktop declines.
    if (!platform::Dialogs::openUrl(platform::LocalFileUrl(outputFolderEdit->text())))
        platform::Dialogs::message(
            this, platform::Dialogs::Icon::Warning, QStringLiteral("Quentora"),
            tr("The desktop cannot open the folder %1.").arg(outputFolderEdit->text()));
}
