/*
 * Answers from fixed lists whether a label, an episode, a pair of episodes or a file path is a
 * known exception. The functions share no state and compare whole strings, so an address matches
 * only when spelled exactly as listed, and everything else gives false. A label is written
 * route/series/chapter/episode/part/label, while an episode stops after the fourth field.
 */
#include "known_places.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace storyc {

namespace {

// N is deduced from the list, so lists of different lengths share this search without a count
// being passed.
template <std::size_t N>
bool among(const std::array<std::string_view, N>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

bool isEmptyStageLabel(const std::string& label) { return label == "tamrizel/main/1/10/1/2"; }

// Takes the label that is left, not the one entered: "kalvorn/main/4/12/2/2" is label 2 of part 2
// in episode 12. An episode address alone never matches.
bool isFadeDeparture(const std::string& fromLabel) {
    static constexpr std::array<std::string_view, 4> places = {
        "kalvorn/main/4/12/2/2",          // fades out; a dark screen with the impact effect cuts in
        "orlavin/side3007/1/5/1/14",      // run end; the rejoin label opens with a cut
        "tamrizel/side3007/1/6/1/12",     // run end; the rejoin label opens with a cut
        "tamrizel/main/1/13/2/5",         // no fade-out, and the next label still fades in
    };
    return among(places, fromLabel);
}

// The direction counts: 3/8 to 3/9 of kalvorn/main is listed, 3/9 to 3/8 is not. Both ends must
// come from the same row.
bool isSeamDeparture(const std::string& fromEpisode, const std::string& toEpisode) {
    static constexpr std::array<std::array<std::string_view, 2>, 7> seams = {{
        {"kalvorn/main/3/8", "kalvorn/main/3/9"},
        {"kalvorn/main/7/10", "kalvorn/main/7/11"},
        {"orlavin/side3007/1/5", "orlavin/side3007/1/6"},
        {"tamrizel/side3007/1/4", "tamrizel/side3007/1/5"},
        {"tamrizel/side3007/1/6", "tamrizel/side3007/1/7"},
        {"sethmire/main/4/17", "sethmire/main/4/18"},
        {"sethmire/main/5/11", "sethmire/main/5/12"},
    }};
    for (const auto& seam : seams) {
        if (seam[0] == fromEpisode && seam[1] == toEpisode) return true;
    }
    return false;
}

// Takes a full label address, so the other labels of the same episode are not excepted.
bool mayHoldRawLineFeed(const std::string& label) {
    static constexpr std::array<std::string_view, 3> places = {
        "sethmire/main/2/9/1/14", "orlavin/main/2/15/1/7", "orlavin/main/3/21/1/12"};
    return among(places, label);
}

bool isVoiceSpeakerDeparture(const std::string& label) { return label == "sethmire/main/8/6/1/10"; }

bool isTwoOptionChoice(const std::string& label) { return label == "prologue/main/1/1/2/6"; }

// Unlike its neighbours this takes an episode address of four fields; a label inside a listed
// episode gives false.
bool isOnePartChoiceEpisode(const std::string& episode) {
    static constexpr std::array<std::string_view, 3> places = {"kalvorn/main/3/2", "kalvorn/main/8/19",
                                                               "tamrizel/side3005/1/3"};
    return among(places, episode);
}

// The folder is part of the path: the same file name under another folder, or with a folder put in
// front, is not known.
bool isKnownOddPicture(const std::string& path) {
    static constexpr std::array<std::string_view, 7> paths = {
        "adv/qk_direct226.png",     "chara/qk_direct243.jpg",   "chara/qk_direct52_1.jpg",
        "chara/qk_direct25.jpg",    "adv/g05_s103_t3_l.jpg",    "adv/g05_s108_t3_l.jpg",
        "chara/qk_d_zembrot_lg.png",
    };
    return among(paths, path);
}

bool isKnownOddClip(const std::string& path) { return path == "sound/qk_04_3130_01p.mp3"; }

}  // namespace storyc
