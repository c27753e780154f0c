#pragma once

#include <QPoint>
#include <QSize>

// The zoom, in percent, that the automatic settings give a picture in a pane: `fit` makes the
// whole picture fit, enlarging or reducing it; `stretch` enlarges a picture smaller than the pane
// to fit it and leaves a larger one at 100 %. With neither on, or nothing to fit, the zoom stays
// `current`.
[[nodiscard]] double AutoZoom(QSize picture, QSize pane, bool fit, bool stretch, double current);

// The size of a picture drawn at `zoom` percent, at least one pixel each way.
[[nodiscard]] QSize DrawnSize(QSize picture, double zoom);

// Where the drawn picture's top-left corner lies in the viewport: centred along a dimension in
// which it is smaller than the viewport, moved by the scroll position along the others.
[[nodiscard]] QPoint PictureOrigin(QSize drawn, QSize viewport, QPoint scroll);

struct ScrollGeometry
{
    QSize viewport; // what stays visible once the needed scroll bars take their room
    QSize range;    // scroll bar maxima (0: no bar)
};

// Scroll bars for a drawn picture in a pane whose viewport measures `pane` without bars;
// `bars` is the width of the vertical bar and the height of the horizontal one.
[[nodiscard]] ScrollGeometry ScrollBarsFor(QSize drawn, QSize pane, QSize bars);

// The device pixels of a picture drawn at `drawn` logical pixels on a screen of `ratio` device
// pixels to the logical one, so that each device pixel gets its own sample; a picture drawn at
// its own size keeps its pixels.
[[nodiscard]] QSize DeviceSize(QSize drawn, QSize picture, double ratio);
