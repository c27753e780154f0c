/*
 * Limits how often a long pass repaints, so that its loop can call step for each item at little
 * cost.
 */
#include "BusyProgress.h"

#include <QCoreApplication>
#include <QProgressBar>

namespace {
constexpr qint64 PaintEveryMs = 40;
} // namespace

BusyProgress::BusyProgress(QProgressBar* bar, int maximum) : bar_(bar)
{
    bar_->setMaximum(maximum);
    bar_->setValue(0);
    sincePaint_.start();
}

void BusyProgress::step(int position)
{
    if (sincePaint_.elapsed() < PaintEveryMs)
        return;
    bar_->setValue(position);
    QCoreApplication::processEvents();
    // Restarted after the events, so time spent painting is not counted.
    sincePaint_.restart();
}

// The last steps may have been skipped, so the bar is filled here.
void BusyProgress::finish()
{
    bar_->setValue(bar_->maximum());
}
