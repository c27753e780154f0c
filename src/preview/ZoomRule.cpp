/*
 * Works out where and how large a picture is drawn, with functions that keep no state. AutoZoom
 * picks a percentage and DrawnSize turns it into a size. From that size ScrollBarsFor derives the
 * viewport and scroll ranges, PictureOrigin the corner, and DeviceSize the number of samples.
 */
#include "ZoomRule.h"

#include <algorithm>
#include <cmath>

double AutoZoom(QSize picture, QSize pane, bool fit, bool stretch, double current)
{
    if (!fit && !stretch)
        return current;
    // Fitting would blow a single pixel up into a solid block, at 30000 % in a 400 by 300 pane.
    if (picture.width() == 1 && picture.height() == 1)
        return 100.0;
    // Keeps the divisions below from meeting a zero side.
    if (picture.isEmpty() || pane.isEmpty())
        return current;

    const double byWidth = double(pane.width()) / picture.width();
    const double byHeight = double(pane.height()) / picture.height();
    // The smaller ratio lets both sides fit: 800 by 400 in a 400 by 300 pane gives min(0.5, 0.75),
    // so 50 %.
    const double fitting = std::min(byWidth, byHeight) * 100.0;

    // The limiting dimension is the one in which the picture is relatively larger.
    const bool widthLimits =
        double(picture.width()) / pane.width() > double(picture.height()) / pane.height();
    const bool larger =
        widthLimits ? picture.width() > pane.width() : picture.height() > pane.height();
    if (larger)
        return fit ? fitting : 100.0;
    return fitting;
}

QSize DrawnSize(QSize picture, double zoom)
{
    if (picture.isEmpty())
        return {};
    const auto scale = [zoom](int length) {
        // A thin side may round to nothing: 1 pixel at 10 % gives 0 and is raised to 1.
        return std::max(1, int(std::lround(length * zoom / 100.0)));
    };
    return {scale(picture.width()), scale(picture.height())};
}

QPoint PictureOrigin(QSize drawn, QSize viewport, QPoint scroll)
{
    const auto along = [](int drawnLength, int viewLength, int scrolled) {
        return drawnLength < viewLength ? (viewLength - drawnLength) / 2 : -scrolled;
    };
    return {along(drawn.width(), viewport.width(), scroll.x()),
            along(drawn.height(), viewport.height(), scroll.y())};
}

ScrollGeometry ScrollBarsFor(QSize drawn, QSize pane, QSize bars)
{
    bool horizontal = drawn.width() > pane.width();
    bool vertical = drawn.height() > pane.height();
    // One bar takes room from the other dimension and may make the second bar needed.
    if (horizontal && !vertical)
        vertical = drawn.height() > pane.height() - bars.height();
    if (vertical && !horizontal)
        horizontal = drawn.width() > pane.width() - bars.width();

    // A 100 by 95 picture in a 90 by 100 pane with bars of 10 needs both bars, leaving a viewport
    // of 80 by 90 and ranges of 20 and 5.
    const QSize viewport(pane.width() - (vertical ? bars.width() : 0),
                         pane.height() - (horizontal ? bars.height() : 0));
    return {viewport, QSize(std::max(0, drawn.width() - viewport.width()),
                            std::max(0, drawn.height() - viewport.height()))};
}

QSize DeviceSize(QSize drawn, QSize picture, double ratio)
{
    if (drawn.isEmpty() || drawn == picture || ratio <= 1.0)
        return drawn;
    const auto scale = [ratio](int length) {
        return std::max(1, int(std::lround(length * ratio)));
    };
    return {scale(drawn.width()), scale(drawn.height())};
}
