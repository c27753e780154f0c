#pragma once

#include <QImage>
#include <QSize>
#include <vector>

// The Lanczos3 filter: sinc(x) * sinc(x / 3) inside |x| < 3, zero outside.
[[nodiscard]] double Lanczos3Kernel(double x);

// Precomputed filter weights for resampling one axis of `source` pixels to `target` pixels.
// Output pixel i reads `count[i]` source pixels from `first[i]` on, with the weights at
// weights[i * taps ...]; each pixel's weights sum to one.
struct AxisWeights
{
    int taps = 0;
    std::vector<int> first;
    std::vector<int> count;
    std::vector<float> weights;
};

[[nodiscard]] AxisWeights Lanczos3Weights(int source, int target);

// Resamples a picture to exactly `target` with the separable Lanczos3 filter. The result is
// RGB32 for an opaque picture, premultiplied ARGB32 otherwise; null for an empty target or source.
[[nodiscard]] QImage ResampleLanczos3(const QImage& source, QSize target);
