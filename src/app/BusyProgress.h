#pragma once

#include <QElapsedTimer>

class QProgressBar;

// Drives the progress bar through a long pass on the user-interface thread and lets the
// window repaint now and then. User input waits until the pass ends, so no handler can run
// inside another.
class BusyProgress
{
public:
    BusyProgress(QProgressBar* bar, int maximum);
    ~BusyProgress();
    BusyProgress(const BusyProgress&) = delete;
    BusyProgress& operator=(const BusyProgress&) = delete;

    // True while a pass runs: a close asked meanwhile waits for its end.
    [[nodiscard]] static bool active();

    void step(int position);
    void finish();

private:
    QProgressBar* bar_;
    QElapsedTimer sincePaint_;
};
