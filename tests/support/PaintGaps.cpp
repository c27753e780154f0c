/*
 * Measures how long a widget goes without a paint: a 16 ms timer keeps requesting repaints, and an
 * event filter restarts a stopwatch at each one.
 */
#include "PaintGaps.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace testsupport {

PaintGaps::PaintGaps(QWidget* widget) : widget_(widget)
{
    widget->installEventFilter(this);
    connect(&frame_, &QTimer::timeout, widget, qOverload<>(&QWidget::update));
    frame_.start(16);
    since_.start();
}

qint64 PaintGaps::longest() const
{
    return std::max(longest_, since_.elapsed());
}

bool PaintGaps::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget_ && event->type() == QEvent::Paint)
        longest_ = std::max(longest_, since_.restart());
    // The event goes on to the widget.
    return false;
}

} // namespace testsupport
