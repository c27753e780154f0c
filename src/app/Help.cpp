/*
 * Opens the help window and the about box, which can itself end in a request for help.
 */
#include "AboutBox.h"
#include "HelpPath.h"
#include "HelpWindow.h"
#include "MainWindow.h"
#include "dialogs/Dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>

void MainWindow::showHelpContents()
{
    const QString helpFile = FindHelpFile(QCoreApplication::applicationFilePath());
    // FindHelpFile returns a path even when no file exists, so the file is checked here.
    if (!QFileInfo(helpFile).isFile()) {
        platform::Dialogs::message(this, platform::Dialogs::Icon::Warning,
                                   QStringLiteral("Quentora"),
                                   tr("The help file %1 was not found.").arg(helpFile));
        return;
    }
    // Made at the first request and then reused; the main window owns it as parent.
    if (!helpWindow)
        helpWindow = new HelpWindow(this);
    helpWindow->ShowContents(helpFile);
}

void MainWindow::showAboutBox()
{
    AboutBox box(this);
    if (AboutBox::ShowModal(box) == AboutBox::ShowHelp)
        showHelpContents();
}
