#include "WaitWork.h"

#include "app/Unit1.h"

#include <QEventLoop>
#include <QTimer>

namespace bench {

bool WaitWork(TForm1& form)
{
    if (!form.Busy())
        return true;
    QEventLoop loop;
    QObject::connect(&form, &TForm1::WorkFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    return !form.Busy();
}

} // namespace bench
