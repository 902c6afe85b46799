#pragma once
// Shrinks a 32-bit frame by area averaging: each output pixel is the mean of the source
// pixels it covers, fractions included. A linear stretch samples only the two nearest
// source pixels each way, so below half size it drops whole rows and columns: text
// turns jagged and a one-pixel stroke can vanish. Each of the four bytes of a pixel is
// averaged apart, so the pixel format does not matter as long as both sides share it.
#include <cstdint>
#include <vector>

namespace story::sdl {

class AreaShrinker {
public:
    // `pitch` in bytes. The output must not be larger than the source either way.
    void shrink(const std::uint8_t* source, int sw, int sh, int sourcePitch, std::uint8_t* out, int ow, int oh,
                int outPitch);

private:
    struct Span {
        int first = 0;
        std::vector<float> weights;  // for source pixels first, first + 1, ...; they sum to 1
    };
    static std::vector<Span> spans(int from, int to);

    int sw_ = 0, ow_ = 0, sh_ = 0, oh_ = 0;
    std::vector<Span> columns_, rows_;
    std::vector<float> across_;  // the source shrunk across, full height
};

}  // namespace story::sdl
