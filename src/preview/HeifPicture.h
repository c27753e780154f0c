#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// HEIF, HEIC and AVIF pictures through libheif: the primary image, with the rotation and
// mirroring its file asks for applied.
namespace heif {

// The size of the primary image once turned; empty when the bytes hold none.
[[nodiscard]] QSize PrimarySize(const QByteArray& bytes);

// The primary image decoded at its own size, turned; null when it cannot be decoded.
[[nodiscard]] QImage DecodePrimary(const QByteArray& bytes);

} // namespace heif
