/*
 * Turns the window's finished signal into a blocking wait by quitting a local event loop from it
 * or from a timer.
 */
#include "WaitWork.h"

#include "app/MainWindow.h"

#include <QEventLoop>
#include <QTimer>

namespace bench {

bool WaitWork(MainWindow& form)
{
    if (!form.Busy())
        return true;
    QEventLoop loop;
    QObject::connect(&form, &MainWindow::WorkFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    return !form.Busy();
}

} // namespace bench
