// Plays label scripts changed at random (bytes, Lua tokens, descriptor and command
// list JSON, whole Lua statements) through the headless runner, each case in a
// child process of its own, and fails on any case that crashes, runs past its time,
// exits with a status the runner does not give, or reports success without a trace
// that shows the story played.
//
//   label_fuzz [--verbose] [--cases N] [--seed S] [--timeout-ms MS] [--keep DIR]
//
// A case is one run of the headless runner; every label in it has 100 ms, and a case
// changes at most three labels, so the time limit stays well under a second.
//
// A failing case's script folder is kept below --keep (default: the system's temp
// folder) with the arguments it was played with, to be played again by hand.
#include <fcntl.h>
#include <signal.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/label_address.h"
#include "headless/headless_runner.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// ---- Well-formed labels to start from ------------------------------------------

struct Label {
    std::string address;  // "kalvorn/main/1/1/1/1"
    json descriptor;
    std::vector<std::string> commands;
    // The Lua around the four statements, and the function names they use.
    std::string before, after;
    // Empty for the normal name, story_ and the episode's number; a mutation sets one of them so
    // that definition and call no longer match.
    std::string defined, called;
    // Set when a mutation wrote the descriptor or command-list text itself.
    std::optional<std::string> descriptorText, commandText;
    std::optional<std::string> fileText;  // the whole file, after byte or token changes
};

const char* const kTree = R"({"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}})";

json descriptorOf(const std::vector<std::string>& images, const std::vector<std::string>& sounds) {
    json d = json::object();
    d["nodes"] = json::parse(kTree);
    d["images"] = images;
    d["sounds"] = sounds;
    return d;
}

// A one-text narration label. It sets picture 1, so the descriptor beside it has to list a
// picture, and the tail has to bring the closing EEN.
std::vector<std::string> text(const std::string& reveal, const std::string& narration, std::vector<std::string> tail) {
    std::vector<std::string> c = {"SWA('0');", "SET('1','1');", reveal, "NAM('$OWNER');", "NAR('" + narration + "');",
                                  "KWA();"};
    c.insert(c.end(), tail.begin(), tail.end());
    return c;
}

// A choice episode in two parts with voice, characters, an impact effect and a scroll.
std::vector<Label> choiceEpisode(const std::string& e) {
    const std::vector<std::string> bg = {"adv/g71_s002_t2.jpg"};
    std::vector<Label> labels;
    auto add = [&](const std::string& at, json d, std::vector<std::string> c) {
        labels.push_back(Label{e + "/" + at, std::move(d), std::move(c), "", "", "", "", {}, {}, {}});
    };
    // Five pictures for SET's second argument, 1 to 5, and one clip for PLA('1'). The speech
    // carries escaped apostrophes, parentheses, a comma and a line feed, so even the untouched
    // label asks much of the readers.
    add("1/1", descriptorOf({"adv/g71_s002_t2.jpg", "chara/qk_01e_lg_r.png", "chara/qk_01_f4_lg_r.png",
                             "chara/qk_02a_lg_l.png", "chara/qk_02_f1_lg_l.png"},
                            {"sound/qk_01_01_01.mp3"}),
        {"SWA('0');", "SET('1','1');", "MOV('3','0','0');", "SET('3','2');", "SET('5','3');", "MOV('4','0','0');",
         "SET('4','4');", "SET('6','5');", "FIN('0','0','0');", "PLA('1');", "NAM('カルヴォルン');",
         "MES('$FIRSTNAME、\\'今日\\'は(いい,天気)だ\n二行目');", "KWA();", "NAM('$LASTNAME $FIRSTNAME');",
         "MES('はい');", "KWA();", "STO('0');", "EEN('label2');"});
    // The three targets are single labels that all jump to part 2, so any pick leads through 2/1
    // and 2/2 when nothing was changed.
    add("1/2", descriptorOf(bg, {}),
        text("SWA('1');", "どうする？",
             {"IFA('1','1','1');", "IFN('行く','(待つ)','逃げる');", "IFT('label3','label4','label5');", "IFS();",
              "EEN('NULL');"}));
    add("1/3", descriptorOf({"adv/white.jpg"}, {}),
        {"SWA('0');", "SET('1','1');", "SWA('1');", "BLK('0','0','0');", "NAM('$OWNER');", "NAR('！');", "KWA();",
         "CSK('2');", "EEN('NULL');"});
    add("1/4", descriptorOf({"adv/qk_01_e1_2.jpg", "adv/qk_01_e1_1.jpg"}, {}),
        {"SWA('0');", "SET('1','1');", "SET('2','2');", "FIT('2','1');", "FIN('0','0','0');", "SCR('1','1','7');",
         "NAM('$OWNER');", "NAR('');", "KWA();", "FOU('0','0','0');", "CSK('2');", "EEN('NULL');"});
    add("1/5", descriptorOf(bg, {}), text("FIN('0','0','0');", "三", {"CSK('2');", "EEN('NULL');"}));
    add("2/1", descriptorOf(bg, {}), text("SWA('1');", "合流", {"EEN('label2');"}));
    add("2/2", descriptorOf({}, {}), {"SWA('0');", "SWA('1');", "KWA();", "EEN('NULL');"});
    return labels;
}

// ---- Mutations -------------------------------------------------------------------

using Rng = std::mt19937_64;

// Zero for an empty range: without the test, n - 1 would wrap to the largest size and the index
// would be wild.
std::size_t below(Rng& rng, std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); }
bool chance(Rng& rng, double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }
// The list must not be empty, as below answers 0 for it. The result refers into the list; when the
// list is built in the call it is gone at the end of the statement, so such callers copy the item.
template <typename T>
const T& pick(Rng& rng, const std::vector<T>& items) { return items[below(rng, items.size())]; }

std::string nested(std::size_t depth, char open, char close) {
    return std::string(depth, open) + std::string(depth, close);
}

// Past any need, and deep enough that reading or printing by recursion would
// overflow the stack.
std::size_t deepish(Rng& rng) { return pick(rng, std::vector<std::size_t>{17, 5000, 70000, 70000}); }

// Deep nesting stands in a value as a placeholder string and becomes text only when
// the value is written out: the driver never builds, prints or frees a deep value.
const std::string kDeep = "@deep@";

// Depth 5000 becomes the string @deep@5000, which is cheap to copy, to nest in other values and to
// destroy.
json deepValue(Rng& rng) { return kDeep + std::to_string(deepish(rng)); }

std::string dump(const json& value) {
    std::string t = value.dump(-1, ' ', false, json::error_handler_t::replace);
    for (std::size_t at = t.find("\"" + kDeep); at != std::string::npos; at = t.find("\"" + kDeep, at)) {
        // For "@deep@17" found at 0, the closing quote is at 9 and the digits start at 7, so two
        // characters are read as 17. The replacement takes both quotes with it, since the nesting
        // is an array and not a string.
        std::size_t end = t.find('"', at + 1);
        std::size_t depth = std::stoul(t.substr(at + 1 + kDeep.size(), end - at - 1 - kDeep.size()));
        std::string deep = nested(depth, '[', ']');
        t.replace(at, end + 1 - at, deep);
        // Going on behind the inserted brackets saves searching up to 140,000 of them again.
        at += deep.size();
    }
    return t;
}

json randomJson(Rng& rng, int level = 0) {
    // Past level 2 only the first six cases can be drawn, none of which recurses, so arrays and
    // objects built here nest at most three deep, the placeholders and the fixed tree aside.
    switch (below(rng, level > 2 ? 6 : 9)) {
        case 0: return nullptr;
        case 1: return chance(rng, 0.5);
        case 2: return pick(rng, std::vector<double>{0, -1, 1.5, 1e308, 7});
        case 3: return pick(rng, std::vector<std::string>{"", "adv/a.jpg", "chara/qk_01e_up.png", "sound/x.mp3",
                                                         "adv/../../etc/passwd.jpg", "/abs.jpg", "adv/a b.jpg"});
        case 4: return std::string(pick(rng, std::vector<std::size_t>{1, 300, 70000}), 'x');
        case 5: return deepValue(rng);
        case 6: {
            json a = json::array();
            for (std::size_t i = 0, n = below(rng, 7); i < n; ++i) a.push_back(randomJson(rng, level + 1));
            return a;
        }
        case 7: {
            json o = json::object();
            for (std::size_t i = 0, n = below(rng, 4); i < n; ++i) {
                o[pick(rng, std::vector<std::string>{"1", "2", "nodes", "images", "x"})] = randomJson(rng, level + 1);
            }
            return o;
        }
        default: return json::parse(kTree);
    }
}

void mutateDescriptor(Rng& rng, Label& l) {
    json& d = l.descriptor;
    const std::vector<std::string> keys = {"nodes", "images", "sounds", "extra"};
    const std::size_t kind = below(rng, 6);
    // Kinds 0 to 3 edit by key, which the JSON library refuses with an exception on an array or a
    // string; 4 and 5 take a value of any type.
    if (kind < 4 && !d.is_object()) return;  // an earlier change left no object to edit
    switch (kind) {
        case 0: d[pick(rng, keys)] = chance(rng, 0.3) ? deepValue(rng) : randomJson(rng); break;
        case 1: d.erase(pick(rng, keys)); break;
        case 2:
            // Indexing a missing key adds it with null. After images was erased, this leaves
            // "images":null in the descriptor, one more wrong form.
            if (d["images"].is_array()) d["images"].push_back(randomJson(rng));
            break;
        case 3:
            if (d["images"].is_array() && !d["images"].empty()) d["images"].erase(d["images"].size() - 1);
            break;
        case 4:
            d = randomJson(rng);
            break;
        default: {
            // Text the JSON reader has to judge: cut, nested past any need, a raw line feed.
            std::string t = dump(d);
            switch (below(rng, 3)) {
                case 0: t = t.substr(0, below(rng, t.size() + 1)); break;
                case 1: t = "{\"nodes\":" + nested(deepish(rng), '{', '}') + "}"; break;
                default: t.insert(below(rng, t.size() + 1), "\n"); break;
            }
            // From here on fileOf uses this text, and later edits of the JSON value do not show
            // unless this case is drawn again.
            l.descriptorText = t;
        }
    }
}

std::string randomArg(Rng& rng) {
    // Values at the edges of what a number or label name can be: 99999999999999999999 is past 64
    // bits, label2147483648 one past the largest signed 32-bit number. Others carry an escaped
    // quote, a comma within parentheses, or 5000 letters.
    return pick(rng, std::vector<std::string>{
                         "", "0", "1", "2", "3", "6", "7", "9", "51", "50", "-1", "1.5", "99999999999999999999", "label0",
                         "label1", "label2", "label3", "label6", "label46", "label99999", "label2147483648", "NULL", "null",
                         "$OWNER", "$LASTNAME $FIRSTNAME", "あ\\'い", "(a,b)", std::string(5000, 'y'), "\\\\"});
}

std::string randomCommand(Rng& rng) {
    static const std::vector<std::string> mnemonics = {"SWA", "SET", "MOV", "FIN", "FOU", "BLK", "FIT", "SCR",
                                                       "PLA", "STO", "NAM", "MES", "NAR", "KWA", "IFA", "IFN",
                                                       "IFT", "IFS", "CSK", "EEN", "XYZ", "swa", "EE"};
    // Zero to four arguments regardless of the mnemonic, so the count and the kind of argument can
    // be wrong together.
    std::string c = pick(rng, mnemonics) + "(";
    for (std::size_t i = 0, n = below(rng, 5); i < n; ++i) c += (i ? "," : "") + ("'" + randomArg(rng) + "'");
    return c + (chance(rng, 0.9) ? ");" : ")");
}

void mutateCommands(Rng& rng, Label& l) {
    auto& c = l.commands;
    switch (below(rng, 8)) {
        case 0:
            if (!c.empty()) c.erase(c.begin() + static_cast<long>(below(rng, c.size())));
            break;
        case 1:
            if (!c.empty()) c.insert(c.begin() + static_cast<long>(below(rng, c.size() + 1)), pick(rng, c));
            break;
        case 2:
            if (c.size() > 1) std::swap(c[below(rng, c.size())], c[below(rng, c.size())]);
            break;
        case 3: c.insert(c.begin() + static_cast<long>(below(rng, c.size() + 1)), randomCommand(rng)); break;
        case 4:
            if (!c.empty()) c[below(rng, c.size())] = randomCommand(rng);
            break;
        case 5:
            // One character of one command.
            if (!c.empty()) {
                std::string& s = c[below(rng, c.size())];
                // Works on bytes, so it can hit the middle of a Japanese character and leave text
                // that is not UTF-8; rawStringArray passes that on.
                if (!s.empty()) s[below(rng, s.size())] = pick(rng, std::vector<char>{'\'', '(', ')', ',', ';', '\\', 'A', '\n'});
            }
            break;
        // The insertions go before the last command, so an EEN there still closes the list; on an
        // empty list the first one goes to the end.
        case 6:
            // Many commands: a list far past any label.
            for (int i = 0; i < 2000; ++i) c.insert(c.end() - (c.empty() ? 0 : 1), "KWA();");
            break;
        default: {
            json list = c;
            switch (below(rng, 3)) {
                case 0: list.push_back(randomJson(rng)); break;
                case 1: list = randomJson(rng); break;
                default: list = json::array({deepValue(rng)}); break;
            }
            // This way goes through dump, which replaces broken UTF-8, while the usual one through
            // rawStringArray keeps it.
            l.commandText = " " + dump(list) + " ";
        }
    }
}

std::string repeatedText(const std::string& piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// Code that is slow to compile or to run one step of: a long chain of `or` or `and`
// (the code generator is quadratic in it), constants the constant table hashes alike,
// and stores into tables whose keys all land in one chain, placed between two checks
// of the budget. Sizes reach past the bound of a label file now and then.
std::string slowShape(Rng& rng) {
    const std::size_t terms = pick(rng, std::vector<std::size_t>{2000, 9000, 12000, 120000});
    switch (below(rng, 4)) {
        case 0: return "local q = 1\nlocal x = q" + repeatedText(" or q", terms) + "\n";
        case 1: return "local q = 1\nlocal x = q" + repeatedText(" and q", terms) + "\n";
        case 2: {
            std::string s = "local x\n";
            // Thirteen hex digits fill the 52 fraction bits of a double, so i = 1 gives
            // 0x1.0000000000001p0 and each i a different constant.
            for (std::size_t i = 1; i <= terms / 4; ++i) {
                char constant[48];
                std::snprintf(constant, sizeof constant, "x = 0x1.%013zxp0\n", i);
                s += constant;
            }
            return s;
        }
        default: {
            const std::size_t keys = pick(rng, std::vector<std::size_t>{500, 1000, 16384});
            std::string s = "local ts = {}\nfor t = 1, 20 do local h = {} for k = 1, " + std::to_string(keys) +
                            " do h[k * 32767] = true end ts[t] = h end\n" + repeatedText("local z = 0\n", 40);
            for (int t = 1; t <= 20; ++t) s += "ts[" + std::to_string(t) + "][-1] = 1\n";
            return s;
        }
    }
}

// Adds or swaps Lua around the label's own statements. Changes to before and after pile up when
// one label is drawn more than once, so two of these can meet in one file.
void mutateLua(Rng& rng, Label& l, const std::string& number) {
    const std::string fn = "story_" + number;
    // Cases 15 and 16 share a body, so slow code comes twice as often as any other change.
    switch (below(rng, 18)) {
        case 0: l.defined = "st29"; break;                          // misnamed: calls what it never defined
        case 1: l.called = "story_1100010002"; break;               // another episode's number
        // before stands ahead of local a, so a is an unset global here and setupResource becomes
        // nil. In the next case a is the descriptor text, but the label's own calls are already
        // done.
        case 2: l.before += "setupResource = a\n"; break;
        case 3: l.after += "setupResource = a\n"; break;
        case 4: l.before += "local real = startScript\nstartScript = function(t) real(t) end\n"; break;
        // Without _ENV any later use of a global name fails, the function definition included.
        case 5: l.before += "_ENV = nil\n"; break;
        case 6: l.after += fn + "()\n"; break;                       // both calls twice
        case 7: l.before += "startScript(' [] ')\n"; break;
        case 8: l.before += "while true do end\n"; break;
        // Thirty doublings of one byte ask for 2^30 bytes, one gibibyte.
        case 9: l.before += "local s = 'x' for i = 1, 30 do s = s .. s end\n"; break;
        // Sixteen doublings of 8 bytes give 512 KiB. The two strings are equal, so a comparison
        // finds no early difference and one Lua instruction costs a walk over the full length.
        case 10: l.before += "local s = 'xxxxxxxx' for i = 1, 16 do s = s .. s end\nlocal t = s .. ''\n"
                             "for i = 1, 1000000 do local c = s < t end\n";
            break;
        // A tail call reuses its frame and loops without end; the next case is no tail call and
        // grows the stack until it overflows.
        case 11: l.before += "local function f() return f() end f()\n"; break;
        case 12: l.before += "local function f() f() end f()\n"; break;
        case 13: l.before += "keep = {} for i = 1, 40 do keep[i] = ('x'):rep(1) end\n"; break;
        case 14: l.after += "setupResource(a, b, a, b, a, b, a, b, a, b, a, b, a, b, a, b, a, b)\n"; break;
        case 15:
        case 16: l.before += slowShape(rng); break;
        default: l.before += pick(rng, std::vector<std::string>{"setupResource()\n", "setupResource({})\n",
                                                                 "startScript(1)\n", "return\n", "forceTouchBegan(1,2)\n"});
    }
}

// A JSON array of strings written byte for byte: a command a mutation cut in the
// middle of a character reaches the player as it stands.
std::string rawStringArray(const std::vector<std::string>& items) {
    std::string t = "[";
    for (const auto& item : items) {
        t += t.size() > 1 ? ",\"" : "\"";
        for (char c : item) {
            // Quote, backslash and line feed are escaped; other bytes, control characters and
            // broken UTF-8 among them, go through unchanged.
            if (c == '"' || c == '\\') {
                t += '\\';
                t += c;
            } else if (c == '\n') {
                t += "\\n";
            } else {
                t += c;
            }
        }
        t += '"';
    }
    return t + "]";
}

std::string longBracket(const std::string& t) {
    // Level 0 when it can; a level the text does not close otherwise.
    if (t.find("]]") == std::string::npos) return "[[" + t + "]]";
    return "[==[" + t + "]==]";
}

// Puts a label together: whole file text first, then ready-made descriptor or list text, then the
// values themselves. The order within the file matters, since a and b must be declared before the
// function that refers to them, with before ahead of it all and after behind the call.
std::string fileOf(const Label& l, const std::string& number) {
    if (l.fileText) return *l.fileText;
    const std::string a = l.descriptorText ? *l.descriptorText : dump(l.descriptor);
    // The space at the end keeps the list's closing bracket from joining the ]] that ends the Lua
    // string, which would end it one bracket early.
    const std::string b = l.commandText ? *l.commandText : " " + rawStringArray(l.commands) + " ";
    const std::string d = l.defined.empty() ? "story_" + number : l.defined;
    const std::string c = l.called.empty() ? "story_" + number : l.called;
    return l.before + "local a = " + longBracket(a) + "\nlocal b = " + longBracket(b) + "\nfunction " + d +
           "()\n\tsetupResource(a)\n\tstartScript(b)\nend\n" + c + "()\n" + l.after;
}

void mutateBytes(Rng& rng, Label& l, const std::string& number) {
    // Starts from the finished file, so earlier changes to this label stay in; later ones of
    // another kind have no effect, as fileText hides them.
    std::string t = fileOf(l, number);
    static const std::vector<std::string> tokens = {
        "setupResource", "startScript", "story_1100010001", "forceTouchBegan", "_ENV", "_G", "nil", "end",
        "function", "local", "return", "(", ")", "[[", "]]", "..", "=", "{}", "a", "b", "...", "'", "\"", "\\",
        "\n", "--", "--[[", "goto x", "::x::", "#a", "a .. a", "while true do end", "\x1bLua", "\xff\xfe", "0x7fffffffffffffff"};
    for (std::size_t i = 0, n = 1 + below(rng, 4); i < n && !t.empty(); ++i) {
        std::size_t at = below(rng, t.size());
        switch (below(rng, 5)) {
            case 0: t[at] = static_cast<char>(below(rng, 256)); break;
            case 1: t.insert(at, pick(rng, tokens)); break;
            case 2: t.erase(at, below(rng, 40)); break;
            case 3: t.insert(at, t.substr(at, below(rng, 80))); break;
            default: {
                // Replace the word at this place by a token.
                std::size_t end = at;
                while (end < t.size() && (std::isalnum(static_cast<unsigned char>(t[end])) || t[end] == '_')) ++end;
                // Replaces from this place to the end of the word. If no word character stands
                // here, end equals at and the token is merely inserted.
                t.replace(at, end - at, pick(rng, tokens));
            }
        }
    }
    l.fileText = t;
}

// ---- One case ----------------------------------------------------------------------

struct Outcome {
    std::string failure;     // empty: the case passed
    std::string kind = {};   // how the run ended, for the tally
    std::string last = {};   // the last event, for --verbose
};

std::vector<json> readTrace(const fs::path& file, std::string& problem) {
    std::vector<json> events;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // With exceptions off, bad JSON gives a discarded value; the tests below run in this order
        // so that event is looked up on an object alone.
        json e = json::parse(line, nullptr, false);
        if (e.is_discarded() || !e.is_object() || !e.contains("event") || !e["event"].is_string()) {
            problem = "a trace line that is not an event: " + line.substr(0, 200);
            return events;
        }
        events.push_back(std::move(e));
    }
    return events;
}

Outcome play(const fs::path& folder, const std::vector<std::string>& args, int timeoutMs) {
    const fs::path traceFile = folder / "trace.jsonl";
    // Buffered text would be copied into the child by fork and written a second time, on standard
    // output into the trace itself.
    std::cout.flush();
    std::cerr.flush();
    pid_t child = fork();
    if (child < 0) return {"fork failed", "", ""};
    if (child == 0) {
        int out = open(traceFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int null = open("/dev/null", O_WRONLY);
        // _exit leaves without flushing or exit handlers; 120 is a status the switch below has no
        // case for, so the run counts as failed.
        if (out < 0 || null < 0) _exit(120);
        dup2(out, 1);
        dup2(null, 2);
        // Split because tv_usec has to stay below a million: 1500 ms is 1 s and 500,000
        // microseconds. No handler is set here, so SIGALRM by default kills the child.
        itimerval limit{};
        limit.it_value.tv_sec = timeoutMs / 1000;
        limit.it_value.tv_usec = (timeoutMs % 1000) * 1000;
        setitimer(ITIMER_REAL, &limit, nullptr);
        std::vector<std::string> all = {"storyplayer", "--headless"};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        // The runner is called as a function, without exec, so a crash in it ends this child and
        // leaves the driver alive.
        int status = story::headless::run(static_cast<int>(all.size()), argv.data());
        std::cout.flush();
        std::exit(status);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) {
        int sig = WTERMSIG(status);
        return {sig == SIGALRM ? "still running after " + std::to_string(timeoutMs) + " ms"
                               : std::string("killed by signal ") + strsignal(sig),
                "", ""};
    }
    const int code = WEXITSTATUS(status);
    std::string problem;
    std::vector<json> events = readTrace(traceFile, problem);
    if (!problem.empty()) return {problem, "", ""};
    const std::string last = events.empty() ? "" : events.back()["event"].get<std::string>();
    const std::string lastEvent = events.empty() ? "" : events.back().dump(-1, ' ', false, json::error_handler_t::replace).substr(0, 300);
    bool labelSeen = false;
    for (const auto& e : events) labelSeen = labelSeen || e["event"] == "label";
    switch (code) {
        // A run that --max-labels cut off ends with stopped and still counts as played, provided
        // that a label was seen.
        case 0:
            if (!labelSeen || (last != "episode-end" && last != "series-end" && last != "story-end" && last != "stopped")) {
                return {"success without a trace of the story played (last event '" + last + "')", "", ""};
            }
            return {"", "played", lastEvent};
        case 1:
            if (last != "error" && last != "stopped") return {"status 1 without an error (last event '" + last + "')", "", ""};
            if (last == "error" && events.back().value("address", "").empty()) return {"an error naming no label", "", ""};
            return {"", last, lastEvent};
        case 3:
            if (last != "not-built") return {"status 3 without not-built (last event '" + last + "')", "", ""};
            return {"", "not-built", lastEvent};
        // Takes in 2, the status for wrong arguments: the mutations touch the scripts and not the
        // command line, so 2 counts as a failure.
        default: return {"exit status " + std::to_string(code), "", ""};
    }
}

struct Options {
    long cases = 200;
    std::uint64_t seed = 1;
    int timeoutMs = 700;
    fs::path keep = fs::temp_directory_path();
    bool verbose = false;
};

bool parse(int argc, char** argv, Options& o) {
    int i = 1;
    // --verbose counts only in the first place; further on it would be taken for a flag with a
    // value and refused.
    if (argc > 1 && std::string(argv[1]) == "--verbose") {
        o.verbose = true;
        ++i;
    }
    for (; i + 1 < argc; i += 2) {
        std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--cases") o.cases = std::stol(value);
        else if (flag == "--seed") o.seed = std::stoull(value);
        else if (flag == "--timeout-ms") o.timeoutMs = std::stoi(value);
        else if (flag == "--keep") o.keep = value;
        else return false;
    }
    // A flag left without its value stops the loop early: with --cases 5 --seed, argc is 4 and i
    // ends at 3, so the result is false.
    return i == argc && o.cases > 0 && o.timeoutMs > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::cerr << "usage: label_fuzz [--verbose] [--cases N] [--seed S] [--timeout-ms MS] [--keep DIR]\n";
        return 2;
    }
    // The process number keeps drivers running side by side out of each other's folder.
    const fs::path work = fs::temp_directory_path() / ("label_fuzz_" + std::to_string(::getpid()));
    std::map<std::string, long> tally;
    long failures = 0;
    const auto started = std::chrono::steady_clock::now();
    for (long n = 0; n < o.cases; ++n) {
        // Each case has its own generator, so case 5 of seed 1 (start value 1000008) is the same
        // however many cases are asked for.
        Rng rng(o.seed * 1'000'003u + static_cast<std::uint64_t>(n));
        const bool finale = chance(rng, 0.2);
        const std::string e = finale ? "sethmire/main/4/18" : "kalvorn/main/1/1";
        const std::string number = finale ? "1100040018" : "1100010001";
        std::vector<Label> labels = choiceEpisode(e);
        if (finale) {
            // The long version's parts beside the plain ones.
            for (auto l : choiceEpisode(e)) {
                // The part is the first piece after the episode: /1/3 becomes /50/3 and /2/1
                // becomes /51/1. Three characters are enough to tell, as the parts are 1 and 2.
                l.address = e + (l.address.substr(e.size(), 3) == "/1/" ? "/50/" : "/51/") + l.address.substr(e.size() + 3);
                for (auto& c : l.commands) {
                    // The jump has to move with the parts, or the long version would rejoin in the
                    // plain part 2.
                    if (c == "CSK('2');") c = "CSK('51');";
                }
                labels.push_back(l);
            }
        }
        for (std::size_t i = 0, k = 1 + below(rng, 3); i < k; ++i) {
            // Several changes may fall on one label. Half the draws go to the plain labels 1/1 and
            // 1/2, the rest to the whole list.
            Label& l = labels[below(rng, chance(rng, 0.5) ? 2 : labels.size())];  // the first labels run most
            switch (below(rng, 4)) {
                case 0: mutateDescriptor(rng, l); break;
                case 1: mutateCommands(rng, l); break;
                case 2: mutateLua(rng, l, number); break;
                default: mutateBytes(rng, l, number); break;
            }
        }
        if (chance(rng, 0.05)) labels.erase(labels.begin());  // no entry label

        // Labels of the last case must not remain, or an EEN could reach a file this case did not
        // write.
        fs::remove_all(work);
        for (const auto& l : labels) {
            auto address = story::LabelAddress::parse(l.address).value();
            fs::path file = work / (address.filePath() + story::kScriptExtension);
            fs::create_directories(file.parent_path());
            // The temporary stream closes at the end of the statement, so the file is complete
            // before the child reads it.
            std::ofstream(file, std::ios::binary) << fileOf(l, number);
        }
        // The limit of 20 labels ends stories that a changed EEN or IFT turned into a circle.
        std::vector<std::string> args = {"--scripts", work.string(), "--assets", "/nonexistent", "--episode", e,
                                         "--picks", std::to_string(1 + below(rng, 3)), "--max-labels", "20"};
        // --long is a usage error on an episode without part 50, and its status 2 would count as a
        // failure.
        if (finale && chance(rng, 0.5)) args.push_back("--long");
        if (chance(rng, 0.2)) args.push_back("--follow");

        Outcome out = play(work, args, o.timeoutMs);
        if (out.failure.empty()) {
            ++tally[out.kind];
            if (o.verbose) std::cout << n << " " << out.last << "\n";
            continue;
        }
        ++failures;
        const fs::path kept = o.keep / ("label_fuzz_case_" + std::to_string(o.seed) + "_" + std::to_string(n));
        fs::remove_all(kept);
        fs::create_directories(kept);
        fs::copy(work, kept, fs::copy_options::recursive);
        std::ofstream(kept / "args.txt") << [&] {
            std::string s;
            for (const auto& a : args) s += a + "\n";
            return s;
        }();
        std::cerr << "label_fuzz: case " << n << " (seed " << o.seed << "): " << out.failure << "; kept at "
                  << kept.string() << "\n";
        // Ends the run at the tenth failure, which also bounds the folders kept.
        if (failures >= 10) break;
    }
    fs::remove_all(work);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "label_fuzz: " << o.cases << " cases, seed " << o.seed << ", " << seconds << " s:";
    for (const auto& [kind, count] : tally) std::cout << " " << kind << " " << count << ",";
    std::cout << " failed " << failures << "\n";
    return failures == 0 ? 0 : 1;
}
