#include "Unit1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/quentora.svg")));
    TForm1 form;
    form.show();
    return app.exec();
}
