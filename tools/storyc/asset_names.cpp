/*
 * Decides whether a picture or clip path has a known name form and returns the reason when it has
 * not; an empty string means that the name is accepted. A picture goes through the memo in
 * pictureNameFault to computePictureFault, which checks folder, extension and name family in turn.
 * A clip is matched against one pattern that also yields its parts. Both consult the lists of
 * known odd names for exceptions, and two small functions map a chapter or a side series to its
 * clip group.
 */
#include "asset_names.h"

#include <map>
#include <mutex>
#include <regex>

#include "known_places.h"

namespace storyc {

namespace {

enum class Folder { Adv, Chara };

struct Family {
    Folder folder;
    std::regex name;
};

// Built on the first call and kept, because compiling these patterns costs far more than matching
// a name. The initialization of a local static is thread-safe.
const std::vector<Family>& families() {
    static const std::vector<Family> list = [] {
        const std::string size = "(up|sup|lg_m|lg_l|lg_r)";
        const std::string code = "(1000|1010|1020|1050|2000|2010|2020|3090|3130)";
        const std::string extras =
            "(man[2-8]?|woman[2-5]?|boy|guard|bushi[23]?|top|zembrot2?|coldavir|jinterbo|pardrigo|pelgrosk|horse)";
        // In a pattern with a top-level '|' the anchors bind just to the first and last choice.
        // The whole name is still compared because the caller uses regex_match; regex_search would
        // accept longer names.
        auto r = [](const std::string& s) { return std::regex("^" + s + "$", std::regex::optimize); };
        return std::vector<Family>{
            // Full-screen pictures.
            {Folder::Adv, r("g[0-9]{2}_s[0-9]{3}_t([1-9]|10)")},
            {Folder::Adv, r("qk_0[0-4]_e[1-3]_[1-7]")},
            {Folder::Adv, r("qk_direct[0-9]{2,3}(_[12])?")},
            {Folder::Adv, r("qk_0[1-4]_door([1-6]|_ed[12])")},
            {Folder::Adv, r("qkeve" + code + "_0[0-4]")},
            {Folder::Adv, r("qkeve" + code + "_pro[12]")},
            {Folder::Adv, r("qkava_300[1-4]")},
            {Folder::Adv, r("qkava300[1-4]_e1")},
            {Folder::Adv, r("qk_logo|qk_end|black|white")},
            // Characters: body, face, minor figures, scene pictures.
            {Folder::Chara, r("qk_01(a|aa|ac|ad|ae|ba|bb|c|ca|e|ea|ga)_" + size)},
            {Folder::Chara, r("qk_02(a|aa|ab|ac|ba|c|ca|d|e|ea)_" + size)},
            {Folder::Chara, r("qk_03(a|aa|ab|ac|ba|c|ca|e|ea)_" + size)},
            {Folder::Chara, r("qk_04(a|aa|ab|ac|ba|bc|c|ca|cc|da|e|ea)_" + size)},
            {Folder::Chara, r("qk_05(ba|ca|ea)_" + size)},
            {Folder::Chara, r("qk_0[1-5]_f([1-9]|10|16|19|20)[abc]?_" + size)},
            {Folder::Chara, r("qk_d_" + extras + "(_" + size + ")?")},
            {Folder::Chara, r("qk_d_eye_01d_f(1|2|4|8|10)|qk_d_eye_01da_f(1|2|4|19)")},
            {Folder::Chara, r("qk_d_tel_05ba_f[146]|qk_d_cutin_03ca_f[124]")},
            {Folder::Chara, r("qk_d_vundrash(_lg_m)?|qk_d_(brosquel|glendufar|ospreth|harvolt)")},
            {Folder::Chara, r("qk_d_01aes_up|qk_d_04es_lg_m")},
            {Folder::Chara, r("qk_direct[0-9]{2,3}(_[12])?")},
        };
    }();
    return list;
}

// Adds the upper bound that the pattern of two or three digits cannot express: qk_direct243_1
// reads as 243 and passes, qk_direct244 does not. Names without the prefix pass.
bool directNumberOk(const std::string& name) {
    // qk_direct<N>: N from 00 to 243.
    const std::string prefix = "qk_direct";
    if (name.compare(0, prefix.size(), prefix) != 0) return true;
    int n = 0;
    // Stops at the first character that is not a digit, so a suffix such as _1 is left out. The
    // pattern is matched before this runs and allows three digits at most, so n cannot overflow.
    for (std::size_t i = prefix.size(); i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i) {
        n = n * 10 + (name[i] - '0');
    }
    return n <= 243;
}

// Nodes 1 and 2 take full-screen pictures from adv/, other nodes take pictures from chara/.
std::string computePictureFault(const std::string& path, int node) {
    const bool fullScreen = node == 1 || node == 2;
    const std::string folder = fullScreen ? "adv/" : "chara/";
    if (path.compare(0, folder.size(), folder) != 0) {
        return "node " + std::to_string(node) + " shows pictures from " + folder + ", not " + path;
    }
    // Stands after the folder check and before the others: an odd picture is excused from the
    // extension and family rules, but not from its folder.
    if (isKnownOddPicture(path)) return {};
    const std::string ext = fullScreen ? ".jpg" : ".png";
    // The length is tested first, so the subtractions here and below cannot wrap around on a short
    // path.
    if (path.size() < folder.size() + ext.size() || path.compare(path.size() - ext.size(), ext.size(), ext) != 0) {
        return path + ": pictures in " + folder + " are " + ext + " files";
    }
    // What is left between folder and extension: adv/g31_s006_t1.jpg gives g31_s006_t1.
    const std::string name = path.substr(folder.size(), path.size() - folder.size() - ext.size());
    const Folder f = fullScreen ? Folder::Adv : Folder::Chara;
    for (const auto& family : families()) {
        if (family.folder == f && std::regex_match(name, family.name) && directNumberOk(name)) return {};
    }
    return path + ": the name is of no picture family of " + folder;
}

}  // namespace

std::string pictureNameFault(const std::string& path, int node) {
    // Labels repeat the same few hundred names; remember the answers.
    static std::mutex mutex;
    // The node is part of the key because the same path can be right on node 1 and wrong on node
    // 3.
    static std::map<std::pair<std::string, int>, std::string> memo;
    {
        // The lock ends with this block, so the slow matching below runs without it. Two threads
        // may then work out the same name, and both store the same answer.
        std::lock_guard<std::mutex> lock(mutex);
        auto it = memo.find({path, node});
        if (it != memo.end()) return it->second;
    }
    std::string fault = computePictureFault(path, node);
    std::lock_guard<std::mutex> lock(mutex);
    memo[{path, node}] = fault;
    return fault;
}

// Chapter 3 gives "03". Chapters 7 and 8 have names of their own, and a number outside 1 to 8
// gives an empty string.
std::string chapterGroup(int chapter) {
    if (chapter >= 1 && chapter <= 6) return "0" + std::to_string(chapter);
    if (chapter == 7) return "07H";
    if (chapter == 8) return "07SH";
    return {};
}

std::string sideGroup(const std::string& series) {
    static const std::map<std::string, std::string> groups = {
        {"side3001", "1000"}, {"side3002", "1010"}, {"side3004", "1050"},
        {"side3008", "3020"}, {"side3009", "3090"}, {"side3010", "3130"},
    };
    auto it = groups.find(series);
    // Looked up with find, so an unknown series adds no entry to the shared map.
    return it == groups.end() ? std::string() : it->second;
}

// Writes to out only when the name is accepted; on a fault the caller's value is unchanged. For
// example, sound/qk_05_07H_01.mp3 gives character 5, group "07H" and number "01".
std::string clipNameFault(const std::string& path, ClipName& out) {
    static const std::regex form(R"(^sound/qk_0([1-5])_(00|0[1-6]|07H|07SH|1000|1010|1050|3020|3090|3130)_([0-9]{2})p?\.mp3$)",
                                 std::regex::optimize);
    std::smatch m;
    if (!std::regex_match(path, m, form)) {
        return path + ": a clip is sound/qk_<CC>_<group>_<NN>.mp3 (CC 01 to 05, a known clip group)";
    }
    // The pattern lets an optional 'p' through so that the listed exception can match; other names
    // with it are refused here with a message of their own.
    if (path.find("p.mp3") != std::string::npos && !isKnownOddClip(path)) {
        return path + ": no clip name but sound/qk_04_3130_01p.mp3 ends in 'p'";
    }
    out.character = m[1].str()[0] - '0';
    out.group = m[2].str();
    out.number = m[3].str();
    return {};
}

}  // namespace storyc
