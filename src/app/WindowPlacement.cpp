/*
 * Fits a window's outer frame into a screen's area and returns the inner rectangle.
 */
#include "WindowPlacement.h"

#include <algorithm>

QRect WindowPlacement(QSize designed, QRect available, QMargins frame)
{
    // The floor of one pixel covers an area smaller than the frame.
    const QSize room = available.marginsRemoved(frame).size().expandedTo(QSize(1, 1));
    QRect outer(QPoint(), designed.boundedTo(room).grownBy(frame));
    outer.moveCenter(available.center());
    outer.moveTopLeft(
        QPoint(std::max(outer.left(), available.left()), std::max(outer.top(), available.top())));
    return outer.marginsRemoved(frame);
}
