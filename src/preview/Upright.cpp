/*
 * Maps each EXIF orientation from 2 to 8 to a single mirroring or transform of the stored picture.
 */
#include "Upright.h"

#include <QTransform>

QImage Upright(const QImage& stored, int orientation)
{
    switch (orientation) {
    case 2:
        return stored.mirrored(true, false);
    case 3:
        return stored.mirrored(true, true);
    case 4:
        return stored.mirrored(false, true);
    case 5: // transposed
        // Swaps x and y: the pixel at (3, 1) goes to (1, 3).
        return stored.transformed(QTransform(0, 1, 1, 0, 0, 0));
    case 6:
        return stored.transformed(QTransform().rotate(90));
    case 7: // transversed
        // The negative coordinates this yields are harmless, as transformed() shifts the result
        // back to the origin.
        return stored.transformed(QTransform(0, -1, -1, 0, 0, 0));
    case 8:
        return stored.transformed(QTransform().rotate(270));
    default:
        return stored;
    }
}
