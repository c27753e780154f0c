/*
 * Chooses the window font and scales designed sizes to it. Both go by the pixel size QFontInfo
 * resolves, which also covers fonts set in points.
 */
#include "DesignScale.h"

#include <QFontInfo>
#include <algorithm>
#include <cmath>

namespace {
constexpr int DesignedPixels = 11;
// The toolkit's default font of 9 points at 96 dots per inch.
constexpr int DefaultDesktopPixels = 12;
} // namespace

QFont WindowFont(const QFont& desktop)
{
    if (QFontInfo(desktop).pixelSize() > DefaultDesktopPixels)
        return desktop;
    QFont designed = desktop;
    designed.setPixelSize(DesignedPixels);
    return designed;
}

DesignScale::DesignScale(const QFont& font)
    : factor_(std::max(1.0, double(QFontInfo(font).pixelSize()) / DesignedPixels))
{
}

int DesignScale::operator()(int designed) const
{
    // With a 15-pixel font the factor is 15/11, so a designed 100 becomes 136.
    return int(std::lround(designed * factor_));
}

QSize DesignScale::operator()(QSize designed) const
{
    return {(*this)(designed.width()), (*this)(designed.height())};
}
