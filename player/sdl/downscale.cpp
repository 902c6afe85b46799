#include "sdl/downscale.h"

#include <algorithm>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace story::sdl {

// The sums, in 16-bit lanes: a source byte b is taken as b << 8 and each product keeps
// its high 16 bits (SSE2's unsigned multiply-high; the plain loops below do the very
// same arithmetic), so a row mixed down holds its values with 7 bits of fraction (255
// is 32640), and so does a pixel mixed across before it is rounded to 8 bits. Each
// product drops less than 1/128 of a level; taps / 2 added at the start evens that out.
namespace {

constexpr int kFraction = 7;

// Down: the row weights doubled (b << 8 times 2w, high half: b * w >> 7). One tap is
// the whole weight on the one row: just the shift.
template <int Taps>
void mixRows(const std::uint8_t* const* rows, const std::uint16_t* weights, int taps, int n, std::uint16_t* out) {
    const int count = Taps > 0 ? Taps : taps;
    const auto start = static_cast<std::uint16_t>(count / 2);
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i first = _mm_set1_epi16(static_cast<short>(start));
    // The rows and their weights, as the loop over the row takes them.
    constexpr int kHeld = Taps > 0 ? Taps : 1;
    const std::uint8_t* held[kHeld];
    __m128i w[kHeld];
    for (int k = 0; k < kHeld; ++k) {
        held[k] = rows[k];
        w[k] = _mm_set1_epi16(static_cast<short>(weights[k]));
    }
    for (; i + 16 <= n; i += 16) {
        __m128i lo = first, hi = first;
#pragma GCC unroll 4
        for (int k = 0; k < count; ++k) {
            const std::uint8_t* row = Taps > 0 ? held[k] : rows[k];
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
            if constexpr (Taps == 1) {
                lo = _mm_srli_epi16(_mm_unpacklo_epi8(zero, b), 8 - kFraction);
                hi = _mm_srli_epi16(_mm_unpackhi_epi8(zero, b), 8 - kFraction);
            } else {
                const __m128i wk = Taps > 0 ? w[k] : _mm_set1_epi16(static_cast<short>(weights[k]));
                lo = _mm_add_epi16(lo, _mm_mulhi_epu16(_mm_unpacklo_epi8(zero, b), wk));
                hi = _mm_add_epi16(hi, _mm_mulhi_epu16(_mm_unpackhi_epi8(zero, b), wk));
            }
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), lo);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), hi);
    }
#endif
    for (; i < n; ++i) {
        if constexpr (Taps == 1) {
            out[i] = static_cast<std::uint16_t>(rows[0][i] << kFraction);
        } else {
            unsigned sum = start;
            for (int k = 0; k < count; ++k) sum += (static_cast<unsigned>(rows[k][i]) << 8) * weights[k] >> 16;
            out[i] = static_cast<std::uint16_t>(sum);
        }
    }
}

std::uint8_t toByte(unsigned sum) {
    return static_cast<std::uint8_t>(std::min(255u, (sum + (1u << (kFraction - 1))) >> kFraction));
}

// Across: the column weights times four (v times 4w, high half: v * w >> 14), two
// output pixels to a register, `spread` holding the weights so laid out (see weighSpread).
template <int Taps>
void mixColumns(const std::uint16_t* row, const int* first, const std::uint16_t* spread, int taps, int n,
                std::uint8_t* out) {
    const int count = Taps > 0 ? Taps : taps;
    const auto start = static_cast<std::uint16_t>(count / 2);
    int x = 0;
#if defined(__SSE2__)
    const __m128i rounding = _mm_set1_epi16(static_cast<short>(start + (1 << (kFraction - 1))));
    auto two = [&](int at) {
        const std::uint16_t* a = row + static_cast<std::ptrdiff_t>(first[at]) * 4;
        const std::uint16_t* b = row + static_cast<std::ptrdiff_t>(first[at + 1]) * 4;
        const std::uint16_t* w = spread + static_cast<std::ptrdiff_t>(at / 2) * count * 8;
        __m128i sum = rounding;
#pragma GCC unroll 4
        for (int k = 0; k < count; ++k) {
            const __m128i pixels = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a + 4 * k)),
                                                      _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b + 4 * k)));
            if constexpr (Taps == 1) {
                sum = _mm_add_epi16(sum, pixels);
            } else {
                sum = _mm_add_epi16(
                    sum, _mm_mulhi_epu16(pixels, _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + 8 * k))));
            }
        }
        return _mm_srli_epi16(sum, kFraction);
    };
    for (; x + 4 <= n; x += 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + static_cast<std::ptrdiff_t>(x) * 4),
                         _mm_packus_epi16(two(x), two(x + 2)));
    }
#endif
    for (; x < n; ++x) {
        const std::uint16_t* p = row + static_cast<std::ptrdiff_t>(first[x]) * 4;
        const std::uint16_t* w = spread + static_cast<std::ptrdiff_t>(x / 2) * count * 8 + (x % 2) * 4;
        for (int c = 0; c < 4; ++c) {
            unsigned sum = start;
            for (int k = 0; k < count; ++k) {
                sum += Taps == 1 ? p[4 * k + c] : static_cast<unsigned>(p[4 * k + c]) * w[8 * k] >> 16;
            }
            out[x * 4 + c] = toByte(sum);
        }
    }
}

// Each weight of an axis scaled (the multiplier of the multiply-high) and, for the
// columns, laid out for two output pixels at a time: for outputs 2j and 2j + 1 and
// tap k, eight lanes, the weight of 2j four times and that of 2j + 1 four times.
std::vector<std::uint16_t> weighSpread(const AreaShrinker::Axis& axis) {
    const auto taps = static_cast<std::size_t>(axis.taps);
    const std::size_t pairs = (static_cast<std::size_t>(axis.to) + 1) / 2;
    std::vector<std::uint16_t> spread(pairs * taps * 8, 0);
    for (std::size_t x = 0; x < static_cast<std::size_t>(axis.to); ++x) {
        for (std::size_t k = 0; k < taps; ++k) {
            const auto w = static_cast<std::uint16_t>(axis.weights[x * taps + k] << 2);
            std::fill_n(spread.begin() + static_cast<std::ptrdiff_t>(((x / 2) * taps + k) * 8 + (x % 2) * 4), 4, w);
        }
    }
    return spread;
}

}  // namespace

AreaShrinker::Axis AreaShrinker::weigh(int from, int to) {
    // Positions in units of 1/to of a source pixel: output i spans [i * from, (i + 1) * from),
    // source pixel s spans [s * to, (s + 1) * to). Whole numbers, so no span is off by a hair.
    Axis axis;
    axis.from = from;
    axis.to = to;
    const auto f = static_cast<std::int64_t>(from), t = static_cast<std::int64_t>(to);
    std::vector<std::vector<std::uint16_t>> each(static_cast<std::size_t>(to));
    axis.first.resize(static_cast<std::size_t>(to));
    for (std::int64_t i = 0; i < t; ++i) {
        const std::int64_t begin = i * f, end = (i + 1) * f;
        const std::int64_t firstPixel = begin / t, lastPixel = (end - 1) / t;
        // Each weight is the rounded running total less the one before, so they add up
        // to exactly kOne.
        std::int64_t covered = 0, given = 0;
        auto& weights = each[static_cast<std::size_t>(i)];
        for (std::int64_t s = firstPixel; s <= lastPixel; ++s) {
            covered += std::min(end, (s + 1) * t) - std::max(begin, s * t);
            const std::int64_t total = (covered * kOne * 2 + f) / (2 * f);
            weights.push_back(static_cast<std::uint16_t>(total - given));
            given = total;
        }
        axis.first[static_cast<std::size_t>(i)] = static_cast<int>(firstPixel);
        axis.taps = std::max(axis.taps, static_cast<int>(weights.size()));
    }
    const auto taps = static_cast<std::size_t>(axis.taps);
    axis.weights.assign(static_cast<std::size_t>(to) * taps, 0);
    for (std::size_t i = 0; i < each.size(); ++i) {
        // A span near the far edge starts early, with weight 0 for the pixels before it.
        int& start = axis.first[i];
        const int lead = std::max(0, start + axis.taps - from);
        start -= lead;
        std::copy(each[i].begin(), each[i].end(), axis.weights.begin() + static_cast<std::ptrdiff_t>(i * taps) + lead);
    }
    return axis;
}

AreaShrinker::AreaShrinker(int lanes) : lanes_(std::max(1, lanes)) {}

AreaShrinker::~AreaShrinker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    for (auto& helper : helpers_) helper.join();
}

int AreaShrinker::defaultLanes() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}

std::pair<int, int> AreaShrinker::band(int oh, int band, int bands) {
    return {oh * band / bands, oh * (band + 1) / bands};
}

void AreaShrinker::shrink(const std::uint8_t* source, int sw, int sh, int sourcePitch, std::uint8_t* out, int ow,
                          int oh, int outPitch) {
    if (ow <= 0 || oh <= 0 || ow > sw || oh > sh || sw >= static_cast<int>(kOne) || sh >= static_cast<int>(kOne)) return;
    if (columns_.from != sw || columns_.to != ow) {
        columns_ = weigh(sw, ow);
        spread_ = weighSpread(columns_);
    }
    if (rows_.from != sh || rows_.to != oh) {
        rows_ = weigh(sh, oh);
        rowWeights_.resize(rows_.weights.size());
        for (std::size_t i = 0; i < rows_.weights.size(); ++i) {
            rowWeights_[i] = static_cast<std::uint16_t>(rows_.weights[i] << 1);
        }
    }
    const Job job{source, sourcePitch, out, outPitch};
    if (laneWork_.empty()) laneWork_.resize(1);
    // A small frame is not worth the hand-over.
    if (lanes_ < 2 || oh < 64) {
        shrinkRows(job, 0, oh, laneWork_[0]);
        return;
    }
    if (helpers_.empty()) {
        laneWork_.resize(static_cast<std::size_t>(lanes_));
        for (int i = 1; i < lanes_; ++i) {
            try {
                helpers_.emplace_back([this, i, seen = round_] { help(i, seen); });
            } catch (const std::system_error&) {
                break;  // fewer threads to be had: the bands are shared among those there are
            }
        }
        lanes_ = 1 + static_cast<int>(helpers_.size());
        if (lanes_ < 2) {
            shrinkRows(job, 0, oh, laneWork_[0]);
            return;
        }
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job_ = job;
        outRows_ = oh;
        ++round_;
        unfinished_ = lanes_ - 1;
    }
    wake_.notify_all();
    const auto [from, to] = band(oh, 0, lanes_);
    shrinkRows(job, from, to, laneWork_[0]);
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return unfinished_ == 0; });
}

void AreaShrinker::help(int index, std::uint64_t seen) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return round_ != seen || quit_; });
        if (quit_) return;
        seen = round_;
        const Job job = job_;
        const auto [from, to] = band(outRows_, index, lanes_);
        lock.unlock();
        shrinkRows(job, from, to, laneWork_[static_cast<std::size_t>(index)]);
        lock.lock();
        if (--unfinished_ == 0) done_.notify_one();
    }
}

void AreaShrinker::shrinkRows(const Job& job, int fromRow, int toRow, Lane& lane) const {
    const int n = columns_.from * 4, ow = columns_.to;
    lane.mixed.resize(static_cast<std::size_t>(n));
    lane.rows.resize(static_cast<std::size_t>(rows_.taps));
    const auto rowTaps = static_cast<std::size_t>(rows_.taps);
    for (int y = fromRow; y < toRow; ++y) {
        const int first = rows_.first[static_cast<std::size_t>(y)];
        for (std::size_t k = 0; k < rowTaps; ++k) {
            lane.rows[k] = job.source + static_cast<std::ptrdiff_t>(first + static_cast<int>(k)) * job.sourcePitch;
        }
        const std::uint16_t* weights = &rowWeights_[static_cast<std::size_t>(y) * rowTaps];
        std::uint16_t* mixed = lane.mixed.data();
        const std::uint8_t* const* rows = lane.rows.data();
        switch (rows_.taps) {
            case 1: mixRows<1>(rows, weights, 1, n, mixed); break;
            case 2: mixRows<2>(rows, weights, 2, n, mixed); break;
            case 3: mixRows<3>(rows, weights, 3, n, mixed); break;
            case 4: mixRows<4>(rows, weights, 4, n, mixed); break;
            default: mixRows<0>(rows, weights, rows_.taps, n, mixed); break;
        }
        std::uint8_t* to = job.out + static_cast<std::ptrdiff_t>(y) * job.outPitch;
        const int* firsts = columns_.first.data();
        const std::uint16_t* spread = spread_.data();
        switch (columns_.taps) {
            case 1: mixColumns<1>(mixed, firsts, spread, 1, ow, to); break;
            case 2: mixColumns<2>(mixed, firsts, spread, 2, ow, to); break;
            case 3: mixColumns<3>(mixed, firsts, spread, 3, ow, to); break;
            case 4: mixColumns<4>(mixed, firsts, spread, 4, ow, to); break;
            default: mixColumns<0>(mixed, firsts, spread, columns_.taps, ow, to); break;
        }
    }
}

}  // namespace story::sdl
