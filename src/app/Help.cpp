#include "HelpPath.h"
#include "HelpWindow.h"
#include "Unit1.h"
#include "aboutUnit.h"
#include "dialogs/Dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>

void TForm1::Content1Click()
{
    const QString helpFile = FindHelpFile(QCoreApplication::applicationFilePath());
    if (!QFileInfo(helpFile).isFile()) {
        platform::Dialogs::message(
            this, platform::Dialogs::Icon::Warning, QStringLiteral("Quentora"),
            QStringLiteral("The help file ") + helpFile + QStringLiteral(" was not found."));
        return;
    }
    if (!HelpRouter1)
        HelpRouter1 = new HelpWindow(this);
    HelpRouter1->ShowContents(helpFile);
}

void TForm1::About1Click()
{
    TAboutForm box(this);
    if (TAboutForm::ShowModal(box) == TAboutForm::ShowHelp)
        Content1Click();
}
