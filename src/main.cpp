#include "MainWindow.h"
#include "cli/CommandLineMain.h"
#include "platform/MemoryReuse.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

int main(int argc, char* argv[])
{
    platform::KeepLargeBuffersForReuse();
    // Chosen before any application object exists: the command line needs no display.
    const cli::CommandLine line = cli::ParseCommandLine(cli::Arguments(argc, argv));
    if (line.What != cli::Command::Window) {
        QCoreApplication app(argc, argv);
        platform::LoadTranslations(QLocale());
        return cli::RunCommand(line);
    }
    QApplication app(argc, argv);
    platform::LoadTranslations(QLocale());
    app.setWindowIcon(QIcon(QStringLiteral(":/quentora.svg")));
    MainWindow form;
    form.show();
    return app.exec();
}
