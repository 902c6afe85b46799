/*
 * Works out which labels may be read next and which pictures they list. labelsAfter needs just the
 * command list and story order; picturesAfter takes its result, reads each label's file through
 * the given reader, and passes the text to splitLabelFile and parseDescriptor. A label is skipped
 * at the first of these steps that yields nothing. No state is kept between calls.
 */
#include "next_labels.h"

#include <algorithm>
#include <unordered_set>

#include "descriptor.h"
#include "file_read.h"
#include "story_order.h"

namespace story {

namespace {

// The line breaks inside kSecond and kEnd tie those markers to a line start, so the same words in
// the middle of a line do not match.
constexpr const char* kFirst = "local a = [[";
constexpr const char* kSecond = "\nlocal b = [[";
constexpr const char* kEnd = "]]\nfunction ";

// Bounded: whatever list of commands it is given, the read-ahead stays small.
void addOnce(std::vector<LabelAddress>& out, const LabelAddress& a) {
    if (out.size() >= kMostLabelsAhead) return;
    if (std::find(out.begin(), out.end(), a) == out.end()) out.push_back(a);
}

}  // namespace

std::optional<LabelFileTexts> splitLabelFile(const std::string& text) {
    const std::string first = kFirst;
    if (text.compare(0, first.size(), first) != 0) return std::nullopt;
    const std::size_t second = text.find(kSecond);
    // The + 2 keeps the closing brackets clear of the opening marker, so the length computed for
    // the descriptor cannot wrap below zero. The opening marker is 12 bytes: an empty descriptor
    // has second at 14 and length 14 - 2 - 12 = 0.
    if (second == std::string::npos || second < first.size() + 2 || text.compare(second - 2, 2, "]]") != 0) {
        return std::nullopt;
    }
    const std::size_t commandsAt = second + std::char_traits<char>::length(kSecond);
    const std::size_t end = text.find(kEnd, commandsAt);
    if (end == std::string::npos) return std::nullopt;
    LabelFileTexts parts;
    parts.descriptor = text.substr(first.size(), second - 2 - first.size());
    parts.commands = text.substr(commandsAt, end - commandsAt);
    return parts;
}

ReadLabelFile labelFilesIn(const std::string& scriptFolder) {
    // The folder is captured by value, so the function stays usable after the caller's string is
    // gone.
    return [scriptFolder](const std::string& file) -> std::optional<std::string> {
        FileText read = readFileIn(scriptFolder, file, fileBound::kLabelScript);
        if (!read.ok()) return std::nullopt;
        return std::move(read.text);
    };
}

std::vector<LabelAddress> labelsAfter(const LabelAddress& at, const std::vector<ScriptCommand>& commands) {
    std::vector<LabelAddress> out;
    // The loop only collects; precedence is settled after it, whatever order the commands came in.
    // A later CSK or EEN replaces an earlier one.
    std::optional<int> part;
    std::string next = "NULL";
    for (const auto& c : commands) {
        if (c.mnemonic == Mnemonic::IFT) {
            for (const auto& target : c.args) {
                if (int n = labelNumber(target)) addOnce(out, {at.episode, at.part, n});
            }
        } else if (c.mnemonic == Mnemonic::CSK && c.args.size() == 1) {
            // The grammar holds CSK's part to a plain number.
            const std::string& p = c.args[0];
            // At most three digits reach std::stoi, so it cannot throw.
            if (!p.empty() && p.size() < 4 && p.find_first_not_of("0123456789") == std::string::npos) {
                part = std::stoi(p);
            }
        } else if (c.mnemonic == Mnemonic::EEN && c.args.size() == 1) {
            next = c.args[0];
        }
    }
    if (!out.empty()) return out;  // a choice: the picked option's run comes next
    if (next != "NULL") {
        // A name without a label number gives an empty list; it does not fall through to the part
        // or the next episode.
        if (int n = labelNumber(next)) addOnce(out, {at.episode, at.part, n});
        return out;
    }
    if (part) {
        addOnce(out, {at.episode, *part, 1});
        return out;
    }
    if (auto nextPart = partAfter(at.episode, at.part)) {
        addOnce(out, {at.episode, *nextPart, 1});
        return out;
    }
    // The episode ends here.
    auto entry = [&](const StoryStep& step) {
        if (step.kind == StoryStep::Kind::Episode) addOnce(out, {step.episode, step.longVersion ? 50 : 1, 1});
    };
    const StoryStep step = stepAfter(at.episode, std::nullopt);
    // Asked without a decision first, then once for each value. After kalvorn 4/28 this gives
    // parts 1 and 50 of 4/29.
    if (step.kind == StoryStep::Kind::Decide) {
        for (const auto& value : decisionValues(step.decision)) entry(stepAfter(at.episode, value));
    } else {
        entry(step);
    }
    return out;
}

std::vector<std::string> picturesAfter(const LabelAddress& at, const std::vector<ScriptCommand>& commands,
                                       const ReadLabelFile& read) {
    std::vector<std::string> pictures;
    std::unordered_set<std::string> listed;
    for (const auto& label : labelsAfter(at, commands)) {
        const auto text = read(label.filePath() + kScriptExtension);
        if (!text) continue;
        const auto texts = splitLabelFile(*text);
        if (!texts) continue;
        const auto descriptor = parseDescriptor(texts->descriptor);
        if (!descriptor) continue;
        for (const auto& path : descriptor.value().images) {
            // The set filters repeats while the vector keeps first-seen order.
            if (listed.insert(path).second) pictures.push_back(path);
        }
    }
    return pictures;
}

}  // namespace story
