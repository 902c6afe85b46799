#include "sdl/stand_in.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace story::sdl {

namespace {

// A string shorter than the prefix compares as different, so no length check is needed here.
bool startsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }
bool endsWith(const std::string& s, const std::string& suffix) {
    // The length check must come first: with a shorter string the subtraction would wrap round and
    // compare would throw.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Name without folder and extension; the folder in `folder`.
std::string baseName(const std::string& path, std::string& folder) {
    // Splits at the first slash but cuts at the last dot: "chara/a/b.c.png" gives folder "chara"
    // and name "a/b.c". Without a slash the folder is empty.
    const auto slash = path.find('/');
    folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Takes a hue in degrees, not negative, and the other two from 0 to 1. For 210, 0.45 and 0.58, c
// is 0.378, hp is 3.5 and x is 0.189; green gets x and blue gets c, and adding m, 0.391, gives
// 100, 148, 196.
Colour fromHsl(double h, double s, double l) {
    const double c = (1 - std::fabs(2 * l - 1)) * s;
    const double hp = std::fmod(h, 360.0) / 60.0;
    const double x = c * (1 - std::fabs(std::fmod(hp, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    if (hp < 1) { r = c; g = x; }
    else if (hp < 2) { r = x; g = c; }
    else if (hp < 3) { g = c; b = x; }
    else if (hp < 4) { g = x; b = c; }
    else if (hp < 5) { r = x; b = c; }
    else { r = c; b = x; }
    // The same amount is added to all three channels to reach the wanted lightness without
    // changing the hue.
    const double m = l - c / 2;
    auto byte = [&](double v) { return static_cast<Uint8>(std::lround(std::clamp(v + m, 0.0, 1.0) * 255)); };
    return Colour{byte(r), byte(g), byte(b), 255};
}

// The 32-bit FNV-1a hash, written out because std::hash may differ between libraries and the
// colours would differ with it. The multiplication is meant to wrap, and unsigned char keeps bytes
// above 127 from being sign-extended.
std::uint32_t hashOf(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Each character keeps one hue, so a reader tells them apart at a glance.
Colour characterColour(int number, double lightness) {
    static const double hues[] = {210, 352, 28, 140, 270, 48};  // 00 shared, 01..05
    const double hue = number >= 0 && number <= 5 ? hues[number] : 0;
    // A number outside 0 to 5 gets no saturation and so comes out grey, whatever the hue. Callers
    // pass -1 to ask for this: at lightness 0.55 it is 140 in each channel.
    const double saturation = number >= 0 && number <= 5 ? 0.45 : 0.0;
    return fromHsl(hue, saturation, lightness);
}

std::string sizeSuffix(const std::string& name, std::string& rest) {
    // None of these is the ending of another, so their order does not matter.
    static const char* suffixes[] = {"_lg_l", "_lg_r", "_lg_m", "_sup", "_up", "_lg"};
    for (const char* s : suffixes) {
        if (endsWith(name, s)) {
            rest = name.substr(0, name.size() - std::string(s).size());
            // Returned without its leading underscore, the form placementOfSuffix compares with:
            // "qk_01a_lg_l" leaves "qk_01a" in rest and returns "lg_l".
            return std::string(s).substr(1);
        }
    }
    rest = name;
    return {};
}

// The first match wins, so narrow tests must stay above wide ones. "qk_end" also contains "_e" and
// would otherwise be taken by the last test, and "qkava_" has to be tried before "qkava".
std::string advFamily(const std::string& name) {
    if (name.size() > 1 && name[0] == 'g' && isDigit(name[1])) return "背景";
    if (startsWith(name, "qk_direct")) return "場面";
    if (name == "qk_logo") return "タイトル画面";
    if (name == "qk_end") return "終幕";
    if (name.find("_door") != std::string::npos) return "章扉";
    if (startsWith(name, "qkeve") && name.find("_pro") != std::string::npos) return "告知";
    if (startsWith(name, "qkeve") || startsWith(name, "qkava_")) return "タイトルカード";
    if (startsWith(name, "qkava")) return "年賀状";
    if (startsWith(name, "qk_") && name.find("_e") != std::string::npos) return "イベント絵";
    return "画像";
}

}  // namespace

Placement placementOfSuffix(const std::string& suffix) {
    if (suffix == "up") return Placement::Up;
    if (suffix == "sup") return Placement::Close;
    if (suffix == "lg_m") return Placement::Middle;
    if (suffix == "lg_l") return Placement::Left;
    if (suffix == "lg_r") return Placement::Right;
    if (suffix == "lg") return Placement::Lone;
    return Placement::None;
}

StandIn describeStandIn(const std::string& path) {
    std::string folder;
    const std::string name = baseName(path, folder);
    StandIn s;
    if (folder != "chara") {
        // Only these exact names give a plain colour; a longer name that merely contains one is
        // treated like any other picture.
        if (name == "black" || name == "white") {
            s.kind = StandInKind::Plain;
            s.colour = name == "black" ? Colour{0, 0, 0, 255} : Colour{255, 255, 255, 255};
            return s;
        }
        s.kind = StandInKind::FullScreen;
        // The hash picks one of 360 hues, while the fixed saturation and lightness keep all these
        // screens equally muted. Two names may share a hue; the title still tells them apart.
        s.colour = fromHsl(hashOf(name) % 360, 0.35, 0.34);
        s.title = name;
        s.detail = advFamily(name);
        return s;
    }

    std::string rest;
    const std::string suffix = sizeSuffix(name, rest);
    s.placement = placementOfSuffix(suffix);
    if (startsWith(rest, "qk_d_")) {
        // Without a size suffix there is no placement for a standing figure, so the picture is
        // shown as an inset.
        s.kind = suffix.empty() ? StandInKind::Inset : StandInKind::Figure;
        s.colour = characterColour(-1, 0.55);
        s.title = rest.substr(5);
        s.detail = "人物";
        return s;
    }
    // qk_<NN>...: the character number is two digits.
    if (startsWith(rest, "qk_") && rest.size() >= 5 && isDigit(rest[3]) && isDigit(rest[4]) && !suffix.empty()) {
        // "qk_03_f4b_up" arrives here as "qk_03_f4b" and gives number 3 and tail "_f4b", hence a
        // face. "qk_03b_lg" gives tail "b" and is a body with that as its detail.
        const int number = (rest[3] - '0') * 10 + (rest[4] - '0');
        const std::string tail = rest.substr(5);
        if (tail.size() >= 3 && tail[0] == '_' && tail[1] == 'f' && isDigit(tail[2])) {
            s.kind = StandInKind::Face;
            // Same hue as the character's body but darker, 0.30 against 0.58.
            s.colour = characterColour(number, 0.30);
            s.title = rest.substr(3, 2);
            s.detail = tail.substr(1);  // "f4b"
            return s;
        }
        s.kind = StandInKind::Body;
        s.colour = characterColour(number, 0.58);
        s.title = rest.substr(3, 2);
        s.detail = tail;  // the costume
        return s;
    }
    // Whatever is left under "chara", including a numbered name without a size suffix. The title
    // and the hash use the full name, with any suffix still on it.
    s.kind = StandInKind::Inset;
    s.colour = fromHsl(hashOf(name) % 360, 0.25, 0.45);
    s.title = name;
    s.detail = "挿絵";
    return s;
}

// Left and Right differ only in their first value, 180 and 540, which lie equally far from the 360
// of the others.
FigureShape figureShape(Placement placement) {
    switch (placement) {
        case Placement::Up: return FigureShape{360, 430, 96, 420, 540};
        case Placement::Close: return FigureShape{360, 470, 150, 640, 640};
        case Placement::Middle: return FigureShape{360, 500, 70, 300, 585};
        case Placement::Left: return FigureShape{180, 500, 70, 290, 585};
        case Placement::Right: return FigureShape{540, 500, 70, 290, 585};
        case Placement::Lone: return FigureShape{360, 540, 60, 250, 612};
        case Placement::None: break;
    }
    // Reached for None and for any value not listed; these measures equal those of Middle.
    return FigureShape{360, 500, 70, 300, 585};
}

}  // namespace story::sdl
