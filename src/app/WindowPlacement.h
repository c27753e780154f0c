#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// What a desktop's window manager usually puts round a window: a title bar and a thin border.
// A window's own frame is known only once it is shown, so placing it beforehand allows for this.
inline constexpr QMargins UsualWindowFrame(8, 40, 8, 8);

// Where a window of the `designed` inner size goes in a screen's `available` area, `frame`
// round it: at the designed size where that fits, else as large as the area allows, centred,
// and never with its top or left edge (the title bar) off the area.
[[nodiscard]] QRect WindowPlacement(QSize designed, QRect available, QMargins frame);
