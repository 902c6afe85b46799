#pragma once
// Shrinks a 32-bit frame by area averaging: each output pixel is the mean of the source
// pixels it covers, fractions included. A linear stretch samples only the two nearest
// source pixels each way, so below half size it drops whole rows and columns: text
// turns jagged and a one-pixel stroke can vanish. Each of the four bytes of a pixel is
// averaged apart, so the pixel format does not matter as long as both sides share it.
//
// It runs on every frame the window shows, so it does per frame only the sums: the
// weights are worked out once for each pair of sizes, in fixed point that adds up to
// exactly one for each output pixel (a flat colour stays that colour to the bit), and
// each output row is mixed from its few source rows, then across, in 16-bit integers
// (SSE2 where there is, the same sums in plain code elsewhere). Sizes below kOne.
// Where the machine has more cores, helper threads (up to three) each take a band of
// the output rows and the call returns when every band is done: the bytes are the same
// either way.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace story::sdl {

class AreaShrinker {
public:
    // `lanes`: 1 does every row on the calling thread; more shares them with lanes - 1
    // helper threads (started on the first frame that is worth it).
    explicit AreaShrinker(int lanes = defaultLanes());
    ~AreaShrinker();
    AreaShrinker(const AreaShrinker&) = delete;
    AreaShrinker& operator=(const AreaShrinker&) = delete;
    static int defaultLanes();

    // `pitch` in bytes. The output must not be larger than the source either way.
    void shrink(const std::uint8_t* source, int sw, int sh, int sourcePitch, std::uint8_t* out, int ow, int oh,
                int outPitch);

    // The weights of one axis, `from` pixels down to `to`: output pixel i takes
    // source pixels first[i] .. first[i] + taps - 1 (some at weight 0, so that every
    // output takes the same number).
    struct Axis {
        int from = 0, to = 0, taps = 0;
        std::vector<int> first;
        std::vector<std::uint16_t> weights;  // `taps` for each output pixel; they sum to kOne
    };
    static constexpr int kOneBits = 14;
    static constexpr std::uint32_t kOne = 1u << kOneBits;
    static Axis weigh(int from, int to);

private:
    struct Job {
        const std::uint8_t* source = nullptr;
        int sourcePitch = 0;
        std::uint8_t* out = nullptr;
        int outPitch = 0;
    };
    // What each thread works in.
    struct Lane {
        // One output row mixed down from its source rows, source width, with 7 bits of
        // fraction (255 is 255 * 128).
        std::vector<std::uint16_t> mixed;
        std::vector<const std::uint8_t*> rows;
    };
    void shrinkRows(const Job& job, int fromRow, int toRow, Lane& lane) const;
    // The rows of band `band` of `bands`, for `oh` output rows.
    static std::pair<int, int> band(int oh, int band, int bands);
    // `seen`: the round before the helper's first.
    void help(int band, std::uint64_t seen);

    Axis columns_, rows_;
    // The weights as the sums take them (downscale.cpp).
    std::vector<std::uint16_t> rowWeights_, spread_;
    int lanes_;
    // Lane 0 is the caller's; lane i the helper that takes band i.
    std::vector<Lane> laneWork_;
    // The helpers' hand-over: each frame is a new round; the call waits until every
    // helper has done its band of it.
    std::vector<std::thread> helpers_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    Job job_;
    int outRows_ = 0;
    std::uint64_t round_ = 0;
    int unfinished_ = 0;
    bool quit_ = false;
};

}  // namespace story::sdl
