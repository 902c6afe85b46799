#include "sdl/downscale.h"

#include <algorithm>
#include <cmath>

namespace story::sdl {

std::vector<AreaShrinker::Span> AreaShrinker::spans(int from, int to) {
    std::vector<Span> out(static_cast<std::size_t>(to));
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double begin = i * step, end = (i + 1) * step;
        Span& span = out[static_cast<std::size_t>(i)];
        span.first = static_cast<int>(std::floor(begin));
        const int last = std::min(from - 1, static_cast<int>(std::ceil(end)) - 1);
        for (int s = span.first; s <= last; ++s) {
            const double covered = std::min<double>(end, s + 1) - std::max<double>(begin, s);
            span.weights.push_back(static_cast<float>(covered / step));
        }
    }
    return out;
}

void AreaShrinker::shrink(const std::uint8_t* source, int sw, int sh, int sourcePitch, std::uint8_t* out, int ow,
                          int oh, int outPitch) {
    if (ow <= 0 || oh <= 0 || ow > sw || oh > sh) return;
    if (sw != sw_ || ow != ow_) columns_ = spans(sw, ow);
    if (sh != sh_ || oh != oh_) rows_ = spans(sh, oh);
    sw_ = sw, ow_ = ow, sh_ = sh, oh_ = oh;
    across_.assign(static_cast<std::size_t>(ow) * static_cast<std::size_t>(sh) * 4, 0.0f);

    for (int y = 0; y < sh; ++y) {
        const std::uint8_t* row = source + static_cast<std::ptrdiff_t>(y) * sourcePitch;
        float* to = &across_[static_cast<std::size_t>(y) * static_cast<std::size_t>(ow) * 4];
        for (int x = 0; x < ow; ++x) {
            const Span& span = columns_[static_cast<std::size_t>(x)];
            float sum[4] = {0, 0, 0, 0};
            const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(span.first) * 4;
            for (float w : span.weights) {
                for (int c = 0; c < 4; ++c) sum[c] += w * p[c];
                p += 4;
            }
            for (int c = 0; c < 4; ++c) to[x * 4 + c] = sum[c];
        }
    }
    for (int y = 0; y < oh; ++y) {
        const Span& span = rows_[static_cast<std::size_t>(y)];
        std::uint8_t* to = out + static_cast<std::ptrdiff_t>(y) * outPitch;
        for (int x = 0; x < ow; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (std::size_t k = 0; k < span.weights.size(); ++k) {
                const float* p = &across_[(static_cast<std::size_t>(span.first) + k) * static_cast<std::size_t>(ow) * 4 +
                                          static_cast<std::size_t>(x) * 4];
                for (int c = 0; c < 4; ++c) sum[c] += span.weights[k] * p[c];
            }
            for (int c = 0; c < 4; ++c) to[x * 4 + c] = static_cast<std::uint8_t>(std::clamp(std::lround(sum[c]), 0L, 255L));
        }
    }
}

}  // namespace story::sdl
