/*
 * Turns the text of one episode source into an EpisodeSource, line by line, gathering errors
 * instead of stopping at the first. Parser::run sorts the lines by their first characters or first
 * word and hands them to helpers that fill the current label. Within a label the order is stage
 * lines, texts, tail lines, and a stage line or text that comes too late is refused. A refused
 * line adds an error and leaves its content out, so the result is complete only when no error was
 * added. Option targets and recap addresses are stored without looking up the labels they name.
 */
#include "episode_source.h"

#include <set>

#include "app/episode_titles.h"
#include "core/texts.h"
#include "quoted.h"
#include "script_text.h"
#include "text_wrap.h"

namespace storyc {

std::string SourceError::text() const {
    return file + ":" + std::to_string(line) + ": " + message;
}

namespace {

// A title stands next to the episode's number on one line of the episode list.
constexpr int kMostTitleHalfUnits = 24;

// A decimal number from 1, without leading zeros; 0 when the text is none.
int positive(const std::string& text) {
    // Six digits at most keep n at 999999 or below, so the sum below cannot overflow an int. Since
    // a leading zero is refused, 0 is free to mean "no number", and callers test for it.
    if (text.empty() || text.size() > 6 || text[0] == '0') return 0;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        // "12" gives 1 first, then 1 * 10 + 2 = 12.
        n = n * 10 + (c - '0');
    }
    return n;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string trim(const std::string& s) {
    std::size_t b = 0;
    while (b < s.size() && isBlank(s[b])) ++b;
    std::size_t e = s.size();
    while (e > b && isBlank(s[e - 1])) --e;
    // A text of blanks only leaves b equal to e and gives an empty string.
    return s.substr(b, e - b);
}

std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::string current;
    for (char c : s) {
        if (isBlank(c)) {
            // A run of several blanks ends a word only once, so the list never holds an empty
            // word. Callers rely on this: an empty field in a label can stand for "not given yet".
            if (!current.empty()) out.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // The last word has no blank behind it and is added here.
    if (!current.empty()) out.push_back(current);
    return out;
}

// Only lower-case ASCII letters, digits and underscores make a key, so a line such as "Anna:
// Hello" is no speech text and falls through to the keyword checks.
bool isKeyChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

// Reads one file in a single pass. The label being filled is found through label_ and episode_, so
// run must set episode_ before any helper calls current.
class Parser {
public:
    // Keeps its own copy of the file name but only a reference to the error list, which must
    // outlive the parser. Errors are appended after what the list already holds.
    Parser(const std::string& file, std::vector<SourceError>& errors) : file_(file), errors_(errors) {}

    void error(int line, const std::string& message) { errors_.push_back({file_, line, message}); }

    // Resolves the writer's escapes; returns false (after an error) on a bad one.
    bool unescape(const std::string& raw, int line, std::string& out) {
        // On failure out may hold the text up to the bad character; both callers then drop it.
        out.clear();
        for (std::size_t i = 0; i < raw.size(); ++i) {
            char c = raw[i];
            if (c == '\\') {
                // A backslash at the very end has no partner; n is then 0 and the error shows the
                // backslash alone.
                char n = i + 1 < raw.size() ? raw[i + 1] : '\0';
                if (n == 'n') {
                    out += '\n';
                } else if (n == 'R') {
                    out += kRawBreak;
                } else if (n == '\\') {
                    out += '\\';
                } else {
                    error(line, std::string("unknown escape '\\") + (n ? std::string(1, n) : std::string()) +
                                    "' (a text knows \\n, \\R and \\\\)");
                    return false;
                }
                // Steps over the escape's second character, so that two backslashes followed by n
                // give one backslash and a plain n, not a line break.
                ++i;
                continue;
            }
            if (c == '"') {
                error(line, "a text cannot hold a double quote");
                return false;
            }
            // Bytes of multi-byte UTF-8 characters are 0x80 and above and would be negative where
            // char is signed. Without the cast they would count as control characters.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                error(line, "a text cannot hold a tab or another control character");
                return false;
            }
            out += c;
        }
        if (out.find("]]") != std::string::npos) {
            error(line, "a text cannot hold ']]'");
            return false;
        }
        return true;
    }

    // The episode's short title for the episode list: once, before the first part.
    void addTitle(EpisodeSource& episode, const std::string& title, int part, int line) {
        // The checks run from place to content, and only the first that fails is told. The part
        // number is 0 until the first valid 'part' line.
        if (part != 0) {
            error(line, "'title' stands before the first 'part'");
        } else if (!episode.title.empty()) {
            error(line, "the episode has its title already");
        } else if (title.empty()) {
            error(line, "'title' takes the episode's title");
        } else if (title.find('\t') != std::string::npos) {
            error(line, "a title cannot hold a tab");
        } else if (story::textHalfUnits(title) > kMostTitleHalfUnits) {
            // Widths are counted in half units, two to a full-width character, so the limit of 24
            // is told to the writer as 12.
            error(line, "the title is wider than one line of the episode list (" +
                            std::to_string(kMostTitleHalfUnits / 2) + " full-width characters)");
        } else if (std::string refused = refusedByTheReader(episode.id, title); !refused.empty()) {
            error(line, "the reader refuses the title: " + refused);
        } else {
            episode.title = title;
        }
    }

    // The episode list's titles are read by the reader's own reader: what it would
    // refuse in titles.tsv (a title too long once its blanks are trimmed, a character
    // that breaks or reorders a line) is refused here, in the reader's words.
    static std::string refusedByTheReader(const story::EpisodeId& id, const std::string& title) {
        story::app::EpisodeTitles reader;
        std::vector<std::string> problems;
        // Builds a one-line titles table, the id, a tab and the title, and lets the reader parse
        // it. A tab or line feed inside the title would change that shape; addTitle has refused
        // tabs by then, and run splits at line feeds.
        reader.read(id.toString() + "\t" + title + "\n", &problems);
        if (problems.empty()) return {};
        const std::string told = "titles line 1: ";
        const std::string& problem = problems.front();
        // The made-up table's line number means nothing to the writer, so that prefix is cut off.
        // A problem worded without it is passed on whole.
        return problem.compare(0, told.size(), told) == 0 ? problem.substr(told.size()) : problem;
    }

    // Gives the label that body lines belong to, or null when there is none. The pointer holds
    // only until the next 'label' line, because adding to the vector may move its elements.
    LabelSource* current(int line) {
        if (label_ < 0) {
            // After a broken 'label' line its body is skipped without further errors.
            if (!skipping_) error(line, "this line stands before the first 'label'");
            return nullptr;
        }
        return &episode_->labels[static_cast<std::size_t>(label_)];
    }

    void run(const std::string& text, EpisodeSource& episode) {
        episode_ = &episode;
        std::size_t start = 0;
        int lineNumber = 0;
        std::set<int> parts;
        int part = 0;
        int lastLabel = 0;
        bool inOptions = false;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            // A last line without a line feed is still read; start then lies past the end and the
            // loop stops.
            if (end == std::string::npos) end = text.size();
            std::string raw = text.substr(start, end - start);
            start = end + 1;
            ++lineNumber;
            // Files with CRLF line ends leave a carriage return behind, which trim would not
            // remove and a text would refuse as a control character.
            if (!raw.empty() && raw.back() == '\r') raw.pop_back();
            if (!isUtf8(raw)) {
                error(lineNumber, "the line is not UTF-8 text");
                continue;
            }
            std::string line = trim(raw);
            // Blank lines and '#' lines are passed over before inOptions is touched, so they may
            // stand between the option lines of a choice.
            if (line.empty() || line[0] == '#') continue;
            // Taken from the raw line, since trim has removed the indent. Indentation has a
            // meaning only after 'choice'; elsewhere an indented line reads like any other.
            const bool indented = isBlank(raw[0]);

            if (inOptions && indented) {
                addOption(line, lineNumber);
                continue;
            }
            // The first line that is not indented closes the option list, and an indented line
            // after it is no option any more.
            inOptions = false;

            // A speech text: KEY: TEXT
            std::size_t k = 0;
            while (k < line.size() && isKeyChar(line[k])) ++k;
            // Speech is tried before the keywords, so "bg: Hello" is a speech text with the key
            // bg, while "bg hall" is a stage line. The colon must follow the key directly.
            if (k > 0 && k < line.size() && line[k] == ':') {
                addText(TextSource::Kind::Speech, line.substr(0, k), trim(line.substr(k + 1)), lineNumber);
                continue;
            }
            if (line[0] == '>') {
                addText(TextSource::Kind::Narration, "", trim(line.substr(1)), lineNumber);
                continue;
            }

            auto w = words(line);
            // w has at least one word, because the line was trimmed and found not empty.
            const std::string& word = w[0];
            const std::size_t args = w.size() - 1;
            if (word == "title") {
                // Takes the rest of the line rather than the split words, so that blanks inside
                // the title stay as written.
                addTitle(episode, trim(line.substr(word.size())), part, lineNumber);
                continue;
            }
            if (word == "part") {
                int n = args == 1 ? positive(w[1]) : 0;
                if (n == 0) {
                    error(lineNumber, "'part' takes one story part number");
                } else if (parts.count(n)) {
                    error(lineNumber, "story part " + std::to_string(n) + " stands twice");
                } else {
                    // Must run before a label of the new part is added, while the last label in
                    // the list still belongs to the part that ends here. For the first part the
                    // list is empty and nothing is marked.
                    finishPart(episode);
                    parts.insert(n);
                    part = n;
                    lastLabel = 0;
                }
                // A 'part' line leaves no label open, so texts and stage lines need a new 'label'
                // line first.
                label_ = -1;
                skipping_ = n == 0 || part != n;
                continue;
            }
            if (word == "label") {
                int n = args == 1 ? positive(w[1]) : 0;
                if (part == 0) {
                    error(lineNumber, "'label' stands before the first 'part'");
                } else if (n == 0) {
                    error(lineNumber, "'label' takes one label number");
                } else if (n != lastLabel + 1) {
                    error(lineNumber, "label " + std::to_string(n) + " follows label " + std::to_string(lastLabel) +
                                          "; labels are numbered 1, 2, 3 ... without gaps");
                } else {
                    lastLabel = n;
                    episode.labels.push_back(LabelSource{});
                    // An index is kept instead of a pointer, because a later push_back may
                    // reallocate the list.
                    label_ = static_cast<int>(episode.labels.size()) - 1;
                    LabelSource& added = episode.labels.back();
                    added.part = part;
                    added.label = n;
                    added.line = lineNumber;
                    skipping_ = false;
                    continue;
                }
                label_ = -1;
                // With no label current and skipping_ set, the body of the refused label stays
                // silent until a good 'label' line clears the flag.
                skipping_ = true;
                continue;
            }
            // From here on a line needs a label. An unknown word before the first label is
            // therefore told as misplaced, not as unknown.
            LabelSource* l = current(lineNumber);
            if (!l) continue;
            if (word == "bg" || word == "scroll" || word == "slot" || word == "fadein" || word == "impact" ||
                word == "voice") {
                if (!l->texts.empty() || tailStarted(*l)) {
                    error(lineNumber, "'" + word + "' is a stage line; stage lines stand before the first text");
                    continue;
                }
                stageLine(*l, w, lineNumber);
                continue;
            }
            if (word == "tap") {
                if (args != 0) {
                    error(lineNumber, "'tap' takes nothing");
                } else if (tailStarted(*l)) {
                    error(lineNumber, "texts stand before the tail lines");
                } else {
                    l->texts.push_back(TextSource{TextSource::Kind::Tap, "", "", {}, lineNumber});
                }
                continue;
            }
            if (word == "recap") {
                if (tailStarted(*l)) {
                    error(lineNumber, "texts stand before the tail lines");
                    continue;
                }
                addRecap(*l, w, lineNumber);
                continue;
            }
            if (word == "choice" || word == "fadeout" || word == "end") {
                // The three tail words share their checks; flag points at the field that the word
                // sets.
                bool* flag = word == "choice" ? &l->choice : word == "fadeout" ? &l->fadeOut : &l->end;
                if (args != 0) {
                    error(lineNumber, "'" + word + "' takes nothing on its line");
                } else if (*flag) {
                    error(lineNumber, "'" + word + "' stands twice in the label");
                } else {
                    *flag = true;
                    // Only an accepted 'choice' opens an option list; 'fadeout' and 'end' leave it
                    // closed.
                    inOptions = word == "choice";
                }
                continue;
            }
            if (word == "rejoin") {
                int n = args == 1 ? positive(w[1]) : 0;
                if (n == 0) {
                    error(lineNumber, "'rejoin' takes one story part number");
                } else if (l->rejoin) {
                    error(lineNumber, "'rejoin' stands twice in the label");
                } else {
                    // positive never gives 0 for a valid number, so 0 in rejoin can mean that
                    // there is none.
                    l->rejoin = n;
                }
                continue;
            }
            error(lineNumber, "unknown line " + quoted(word) + " (a speech text is KEY: TEXT, a narration > TEXT)");
        }
        // No further 'part' line comes to close the last part, so its last label is marked here.
        finishPart(episode);
        for (const auto& l : episode.labels) {
            // Can be known only after the whole file is read. Refused option lines are not stored,
            // so a choice with nothing but bad options gets this error as well, at the line of its
            // label.
            if (l.choice && l.options.empty()) error(l.line, "the choice has no option lines");
        }
    }

private:
    // Once one of these is set, the label takes no more stage lines or texts. The tail lines
    // themselves may come in any order.
    static bool tailStarted(const LabelSource& l) { return l.choice || l.fadeOut || l.rejoin || l.end; }

    void finishPart(EpisodeSource& episode) {
        // The last label of a part ends it: the compiler names no next label there. A
        // part's labels stand together, numbered up, and a part never comes back, so
        // the last label read is the last of its part.
        if (!episode.labels.empty()) episode.labels.back().lastOfPart = true;
    }

    void addText(TextSource::Kind kind, const std::string& key, const std::string& raw, int line) {
        LabelSource* l = current(line);
        if (!l) return;
        if (tailStarted(*l)) {
            error(line, "texts stand before the tail lines");
            return;
        }
        TextSource t;
        t.kind = kind;
        t.key = key;
        t.line = line;
        // Nothing is stored until the text has passed, so a label never holds half a text.
        if (!unescape(raw, line, t.text)) return;
        // A narration may be empty: a line with '>' alone is stored with an empty text.
        if (kind == TextSource::Kind::Speech && t.text.empty()) {
            error(line, "the speech text of " + quoted(key) + " is empty");
            return;
        }
        l->texts.push_back(t);
    }

    void addOption(const std::string& line, int lineNumber) {
        auto space = line.find_first_of(" \t");
        // For "2 Go left" the first blank is at 1, so the target is 2 and the caption "Go left".
        // Without a blank the whole line is tried as the target and the caption is empty, which is
        // refused.
        int target = positive(line.substr(0, space));
        std::string caption = space == std::string::npos ? "" : trim(line.substr(space));
        if (target == 0 || caption.empty()) {
            error(lineNumber, "an option line is '  TARGET CAPTION' with the target's label number");
            return;
        }
        std::string text;
        if (!unescape(caption, lineNumber, text)) return;
        if (LabelSource* l = current(lineNumber)) l->options.push_back(OptionSource{target, text, lineNumber});
    }

    void addRecap(LabelSource& l, const std::vector<std::string>& w, int line) {
        if (w.size() < 2 || w.size() > 3) {
            error(line, "'recap' takes an address and, if need be, a range N-M");
            return;
        }
        TextSource t;
        t.kind = TextSource::Kind::Recap;
        t.line = line;
        t.recap.address = w[1];
        // Without a range, from and to keep their 0, which stands for every text.
        if (w.size() == 3) {
            const std::string& range = w[2];
            auto dash = range.find('-');
            // "2-5" splits at the first dash into 2 and 5, and "3" alone gives 3 to 3. In "2-3-4"
            // the second half is "3-4", which is no number, so the range is refused.
            int from = positive(range.substr(0, dash));
            int to = dash == std::string::npos ? from : positive(range.substr(dash + 1));
            if (from == 0 || to == 0 || to < from) {
                error(line, "the range of 'recap' is N-M with 1 <= N <= M");
                return;
            }
            t.recap.from = from;
            t.recap.to = to;
        }
        l.texts.push_back(t);
    }

    // Expects one of the six stage words, already checked by run together with the line's place in
    // the label.
    void stageLine(LabelSource& l, const std::vector<std::string>& w, int line) {
        const std::string& word = w[0];
        const std::size_t args = w.size() - 1;
        // Handles the words that take one name. An empty field means not yet set, which works
        // because words never yields an empty name.
        auto once = [&](std::string& field) {
            if (args != 1) {
                error(line, "'" + word + "' takes one name");
            } else if (!field.empty()) {
                error(line, "'" + word + "' stands twice in the label");
            } else {
                field = w[1];
            }
        };
        auto flag = [&](bool& field) {
            if (args != 0) {
                error(line, "'" + word + "' takes nothing");
            } else if (field) {
                error(line, "'" + word + "' stands twice in the label");
            } else {
                field = true;
            }
        };
        if (word == "bg") {
            once(l.background);
        } else if (word == "scroll") {
            once(l.scroll);
        } else if (word == "voice") {
            once(l.voice);
        } else if (word == "fadein") {
            flag(l.fadeIn);
        } else if (word == "impact") {
            flag(l.impact);
        } else if (word == "slot") {
            if (args < 1 || args > 2) {
                error(line, "'slot' takes a body picture and, if need be, a face picture or '='");
            } else if (l.slots.size() == 2) {
                error(line, "a label has two character slots");
            } else {
                // Slots keep the order of their lines. "=" is stored as written and is not
                // resolved to the body picture here.
                l.slots.push_back(SlotSource{w[1], args == 2 ? w[2] : ""});
            }
        }
    }

    std::string file_;
    std::vector<SourceError>& errors_;
    EpisodeSource* episode_ = nullptr;
    // Reset by every 'part' line and by a refused 'label' line.
    int label_ = -1;  // index into episode_->labels; -1 outside a label
    bool skipping_ = false;
};

}  // namespace

story::Result<story::EpisodeId> episodeOfSourcePath(const std::string& relativePath) {
    const std::string ext = ".ep";
    // The path must be longer than the ending, so ".ep" alone is refused. The comparison is exact,
    // and ".EP" does not pass.
    if (relativePath.size() <= ext.size() ||
        relativePath.compare(relativePath.size() - ext.size(), ext.size(), ext) != 0) {
        return story::Error{"a source file ends '.ep'"};
    }
    // "kalvorn/main/1/5.ep" loses its last three characters and "kalvorn/main/1/5" is parsed as
    // the id.
    auto id = story::EpisodeId::parse(relativePath.substr(0, relativePath.size() - ext.size()));
    if (!id) return story::Error{"a source file lies at ROUTE/SERIES/CHAPTER/EPISODE.ep: " + id.error()};
    return id;
}

// Returns an episode even when lines were refused. The caller must look at errors, which may hold
// entries from earlier files too.
EpisodeSource parseEpisodeSource(const std::string& text, const std::string& file,
                                 const story::EpisodeId& id, std::vector<SourceError>& errors) {
    EpisodeSource episode;
    episode.id = id;
    episode.file = file;
    Parser parser(file, errors);
    parser.run(text, episode);
    return episode;
}

}  // namespace storyc
