#include "MainWindow.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

// The window library's one entry, called by the executable when no command was given.
extern "C" Q_DECL_EXPORT int quentora_window_main(int argc, char** argv)
{
    // QApplication keeps a reference to the count while it lives.
    int count = argc;
    QApplication app(count, argv);
    platform::LoadTranslations(QLocale());
    app.setWindowIcon(QIcon(QStringLiteral(":/quentora.svg")));
    MainWindow form;
    form.show();
    return app.exec();
}
