/*
 * Asks fontconfig for installed fonts that cover Japanese and turns its ranking into a short list
 * of font files, best first. Each match is copied into a plain candidate record, and orderFaces
 * then filters, reorders and thins those records without calling fontconfig. A font file named in
 * the settings goes ahead of whatever was found.
 */
#include "sdl/font.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace story::sdl {

std::vector<FontFace> orderFaces(const std::vector<FontCandidate>& candidates, std::size_t most) {
    // These point into `candidates`, so reordering moves no strings; the faces are copied out only
    // once chosen.
    std::vector<const FontCandidate*> usable;
    for (const auto& c : candidates) {
        if (c.japanese && !c.face.file.empty()) usable.push_back(&c);
    }
    // Where IPA or another Japanese font is installed too, fontconfig may rank it first.
    std::stable_partition(usable.begin(), usable.end(), [](const FontCandidate* c) {
        // The partition is stable, so within both groups fontconfig's ranking still decides.
        return std::find(c->families.begin(), c->families.end(), kPreferredFamily) != c->families.end();
    });
    std::vector<FontFace> faces;
    std::vector<std::string> families;  // taken: another weight of one adds no glyph
    for (const FontCandidate* c : usable) {
        // The index counts as well as the file, since one collection file can hold several faces.
        const bool seen = std::any_of(faces.begin(), faces.end(), [c](const FontFace& f) {
            return f.file == c->face.file && f.index == c->face.index;
        });
        // A font with no family name goes by its file path, so nameless fonts don't shut each
        // other out. With Regular and Bold of one family, only the one ranked first is kept.
        const std::string family = c->families.empty() ? c->face.file : c->families.front();
        if (seen || std::find(families.begin(), families.end(), family) != families.end()) continue;
        faces.push_back(c->face);
        families.push_back(family);
        if (faces.size() >= most) break;
    }
    return faces;
}

namespace {

// The strings fontconfig hands back belong to the pattern; they are copied here, so the caller may
// destroy it straight after. A font without a file keeps an empty path, which orderFaces drops.
FontCandidate candidateOf(FcPattern* font) {
    FontCandidate c;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) c.face.file = reinterpret_cast<const char*>(file);
    if (FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch) c.face.index = index;
    FcChar8* family = nullptr;
    for (int n = 0; FcPatternGetString(font, FC_FAMILY, n, &family) == FcResultMatch; ++n) {
        c.families.emplace_back(reinterpret_cast<const char*>(family));
    }
    FcLangSet* langs = nullptr;
    // A match that differs only in territory counts as Japanese too.
    c.japanese = FcPatternGetLangSet(font, FC_LANG, 0, &langs) == FcResultMatch &&
                 FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) != FcLangDifferentLang;
    return c;
}

}  // namespace

std::vector<FontFace> findJapaneseFonts() {
    if (!FcInit()) return {};
    FcPattern* pattern = FcPatternCreate();
    // Noto Sans CJK JP by name, then whatever the system gives Japanese sans-serif text.
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kPreferredFamily));
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    std::vector<FontCandidate> candidates;
    FcResult result = FcResultNoMatch;
    if (FcFontSet* sorted = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result)) {
        for (int i = 0; i < sorted->nfont; ++i) {
            // The sorted set holds the fonts' own patterns; the weight asked for is
            // applied as FcFontMatch would.
            FcPattern* font = FcFontRenderPrepare(nullptr, pattern, sorted->fonts[i]);
            if (!font) continue;
            candidates.push_back(candidateOf(font));
            FcPatternDestroy(font);
        }
        FcFontSetDestroy(sorted);
    }
    // The candidates own their strings, so they outlive the pattern and the shutdown below.
    FcPatternDestroy(pattern);
    // The reader asks once; fontconfig's tables need not stay in memory after.
    FcFini();
    return orderFaces(candidates);
}

std::optional<FontFace> findJapaneseFont() {
    std::vector<FontFace> faces = findJapaneseFonts();
    if (faces.empty()) return std::nullopt;
    return faces.front();
}

// The configured file is neither opened nor compared with the found faces, so it may appear twice.
std::vector<FontFace> readerFonts(const std::string& fileSetting) {
    std::vector<FontFace> faces = findJapaneseFonts();
    if (!fileSetting.empty()) faces.insert(faces.begin(), FontFace{fileSetting, 0});
    return faces;
}

}  // namespace story::sdl
