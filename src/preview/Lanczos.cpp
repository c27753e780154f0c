/*
 * Resizes pictures with a separable filter: weights are worked out once per axis, then applied to
 * the rows and afterwards to the columns. The row pass leaves unrounded floats at the target width
 * and source height, and the column pass turns them into bytes. Rounding and clamping happen once,
 * at the very end.
 */
#include "Lanczos.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Radius = 3.0;

double Sinc(double x)
{
    // The limit at zero; the division below would give NaN.
    if (x == 0.0)
        return 1.0;
    const double px = std::numbers::pi * x;
    return std::sin(px) / px;
}

// A float row of four channels per pixel, as the byte order of the 32-bit pixel keeps them.
void RowToFloat(const uchar* row, int pixels, float* out)
{
    for (int i = 0; i < pixels * 4; ++i)
        out[i] = row[i];
}

// The filter has negative lobes, so sums can leave the byte range near sharp edges: -3.2 becomes
// 0, and 270.4 with a limit of 255 becomes 255.
uchar ToByte(float v, float limit)
{
    return uchar(std::clamp(std::lround(v), 0L, long(limit)));
}

} // namespace

double Lanczos3Kernel(double x)
{
    x = std::abs(x);
    if (x >= Radius)
        return 0.0;
    return Sinc(x) * Sinc(x / Radius);
}

AxisWeights Lanczos3Weights(int source, int target)
{
    AxisWeights w;
    if (source <= 0 || target <= 0)
        return w;
    const double scale = double(source) / target;
    // When reducing, the filter is stretched so that it averages over every source pixel.
    const double stretch = std::max(scale, 1.0);
    const double support = Radius * stretch;
    // The most source pixels one output pixel can touch, and the fixed distance between weight
    // rows. Going from 8 to 4 pixels, scale and stretch are 2, support is 6 and taps is 13; from 4
    // to 8, support stays 3 and taps is 7.
    w.taps = int(std::ceil(support)) * 2 + 1;
    w.first.resize(target);
    w.count.resize(target);
    w.weights.assign(size_t(target) * w.taps, 0.0f);

    std::vector<double> raw(w.taps);
    for (int i = 0; i < target; ++i) {
        // Pixel centres sit at half positions. For 8 to 4 and i = 0 the centre is 1.0, the window
        // from -5 to 7 is cut to 0 to 7, and n is 7.
        const double centre = (i + 0.5) * scale;
        const int lo = std::max(0, int(std::floor(centre - support)));
        const int hi = std::min(source, int(std::ceil(centre + support)));
        const int n = std::min(hi - lo, w.taps);
        double sum = 0.0;
        for (int k = 0; k < n; ++k) {
            raw[k] = Lanczos3Kernel((lo + k + 0.5 - centre) / stretch);
            sum += raw[k];
        }
        w.first[i] = lo;
        w.count[i] = n;
        float* out = &w.weights[size_t(i) * w.taps];
        // Dividing by the sum keeps flat areas at their value, also at the borders, where part of
        // the window is cut off.
        for (int k = 0; k < n; ++k)
            out[k] = float(raw[k] / sum);
    }
    return w;
}

QImage ResampleLanczos3(const QImage& source, QSize target)
{
    if (source.isNull() || target.isEmpty())
        return {};
    // Premultiplied colour keeps the hidden colour of transparent pixels from bleeding into their
    // neighbours.
    const QImage::Format format =
        source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const QImage src = source.convertToFormat(format);
    if (src.size() == target)
        return src;

    const int sw = src.width();
    const int sh = src.height();
    const int tw = target.width();
    const int th = target.height();
    const AxisWeights across = Lanczos3Weights(sw, tw);
    const AxisWeights down = Lanczos3Weights(sh, th);

    // Pass 1: every source row to the target width.
    std::vector<float> mid(size_t(tw) * sh * 4);
    std::vector<float> row(size_t(sw) * 4);
    for (int y = 0; y < sh; ++y) {
        RowToFloat(src.constScanLine(y), sw, row.data());
        float* out = &mid[size_t(y) * tw * 4];
        for (int x = 0; x < tw; ++x) {
            const float* wt = &across.weights[size_t(x) * across.taps];
            const float* in = &row[size_t(across.first[x]) * 4];
            float acc[4] = {0, 0, 0, 0};
            for (int k = 0; k < across.count[x]; ++k)
                for (int c = 0; c < 4; ++c)
                    acc[c] += wt[k] * in[k * 4 + c];
            std::copy(acc, acc + 4, out + x * 4);
        }
    }

    // Pass 2: the columns to the target height, one output row at a time.
    QImage result(target, format);
    if (result.isNull())
        return {};
    const bool opaque = format == QImage::Format_RGB32;
    // The alpha byte sits last in memory on little-endian machines and first on big-endian.
    const int alpha = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? 3 : 0;
    std::vector<float> acc(size_t(tw) * 4);
    for (int y = 0; y < th; ++y) {
        std::fill(acc.begin(), acc.end(), 0.0f);
        const float* wt = &down.weights[size_t(y) * down.taps];
        for (int k = 0; k < down.count[y]; ++k) {
            const float* in = &mid[size_t(down.first[y] + k) * tw * 4];
            const float weight = wt[k];
            for (size_t i = 0; i < acc.size(); ++i)
                acc[i] += weight * in[i];
        }
        uchar* out = result.scanLine(y);
        for (int x = 0; x < tw; ++x) {
            const float* p = &acc[size_t(x) * 4];
            uchar* q = out + x * 4;
            // Alpha comes first because it bounds the colours: a premultiplied channel may not
            // exceed it. With a = 128, a colour of 131.7 is stored as 128.
            const uchar a = opaque ? 255 : ToByte(p[alpha], 255);
            for (int c = 0; c < 4; ++c)
                q[c] = c == alpha ? a : ToByte(p[c], a);
        }
    }
    return result;
}
