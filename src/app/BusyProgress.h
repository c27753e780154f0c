#pragma once

#include "InputBlocker.h"

#include <QElapsedTimer>

class QProgressBar;

// Drives the progress bar through a long pass on the user-interface thread and lets the
// window repaint now and then. User input meanwhile is dropped, so no handler can run inside
// another and none runs after the pass on input the user gave during it.
class BusyProgress
{
public:
    BusyProgress(QProgressBar* bar, int maximum);
    BusyProgress(const BusyProgress&) = delete;
    BusyProgress& operator=(const BusyProgress&) = delete;

    void step(int position);
    void finish();

private:
    InputBlocker noInput_;
    QProgressBar* bar_;
    QElapsedTimer sincePaint_;
};
