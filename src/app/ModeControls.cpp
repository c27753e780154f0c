#include "Unit1.h"
#include "dialogs/Dialogs.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

void TForm1::RadioButton2Click()
{
    GroupBox2->setVisible(RadioButton3->isChecked());
    if (RadioButton2->isChecked())
        renameButton->setText(QStringLiteral("&Rename"));
}

void TForm1::RadioButton3Click()
{
    GroupBox2->setVisible(RadioButton3->isChecked());
    if (RadioButton3->isChecked())
        renameButton->setText(QStringLiteral("&Rename&&Copy"));
}

void TForm1::Button2Click()
{
    const std::optional<QString> folder =
        platform::Dialogs::existingDirectory(this, QStringLiteral("Select Directory"));
    if (!folder)
        return;
    // The root comes back with its separator; every other folder gets exactly one.
    Edit3->setText(folder->endsWith(QLatin1Char('/')) ? *folder : *folder + QLatin1Char('/'));
}

void TForm1::Edit3Change() {}

void TForm1::Button1Click()
{
    // The field's text as it stands: a relative text stays a relative address and an empty
    // one an empty address, which the desktop declines.
    if (!platform::Dialogs::openUrl(platform::LocalFileUrl(Edit3->text())))
        platform::Dialogs::message(this, platform::Dialogs::Icon::Warning,
                                   QStringLiteral("Quentora"),
                                   QStringLiteral("The desktop cannot open the folder ") +
                                       Edit3->text() + QLatin1Char('.'));
}
