#pragma once

#include <QImage>

// The picture turned and mirrored as an EXIF orientation (1 to 8) says; unchanged for any other
// value.
[[nodiscard]] QImage Upright(const QImage& stored, int orientation);

// True for the orientations that turn a picture by a quarter, swapping its width and height.
[[nodiscard]] constexpr bool TurnsQuarter(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}
