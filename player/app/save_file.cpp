#include "app/save_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>

#include "core/file_read.h"
#include "core/story_order.h"
#include "core/texts.h"

namespace story::app {

namespace {

constexpr int kFormat = 1;

using nlohmann::json;

Error bad(const std::string& what) { return Error{"the save " + what}; }

// Why `text` is no place in story order to read on from, or empty: an episode the
// story holds, and a long version's part (50 and on) only in a finale, which has one.
std::string notInStory(const std::string& text) {
    auto address = LabelAddress::parse(text);
    if (!address) return "no label address";
    if (!episodeExists(address.value().episode)) return "no episode of the story";
    if (address.value().part >= 50 && !isFinale(address.value().episode)) return "a long version of an episode without one";
    return {};
}

// What a save wrote where a text belongs, as a message quotes it: the text, or the
// kind of JSON that stands there instead.
std::string writtenIn(const json& value) {
    return value.is_string() ? value.get<std::string>() : std::string("a JSON ") + value.type_name();
}

// The entries of one part of a save that are left out: the first is told, quoting it,
// the others counted.
class LeftOut {
public:
    explicit LeftOut(std::vector<std::string>& details) : details_(details) {}
    template <typename Tell>
    void add(Tell tell) {
        if (count_++ == 0) details_.push_back(tell());
    }
    // Tells how many more there were ("3 more `what` left out"); true when any was.
    bool close(const std::string& what) {
        if (count_ > 1) details_.push_back(std::to_string(count_ - 1) + " more " + what + " left out");
        return count_ > 0;
    }

private:
    std::vector<std::string>& details_;
    std::size_t count_ = 0;
};

// Writes all of `text` to `fd`, then forces it to the disk.
bool writeAndSync(int fd, const std::string& text) { return writeWhole(fd, text) && ::fsync(fd) == 0; }

std::filesystem::path asideName(const std::filesystem::path& file) {
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::filesystem::path base = file;
    base += std::string(".unreadable-") + stamp;
    std::filesystem::path candidate = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(candidate, ec); ++n) {
        candidate = base;
        candidate += "-" + std::to_string(n);
    }
    return candidate;
}

// The new files of writers: "save.json.new-<pid>-<n>"; "save.json.new" alone is what
// earlier versions wrote.
std::string newFilePrefix(const std::filesystem::path& file) { return file.filename().string() + ".new"; }

// The writer of a new file by its name: 0 for the old fixed name, -1 for a name that
// is none of a writer's.
long writerOf(const std::string& name, const std::string& prefix) {
    if (name == prefix) return 0;
    if (name.rfind(prefix + "-", 0) != 0) return -1;
    const char* digits = name.c_str() + prefix.size() + 1;
    if (*digits < '0' || *digits > '9') return -1;
    char* end = nullptr;
    errno = 0;
    const long pid = std::strtol(digits, &end, 10);
    if (errno != 0 || *end != '-' || pid <= 0) return -1;
    return pid;
}

// Whether the process that wrote a new file is gone: its file is then left over.
bool writerGone(long pid) { return pid == 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH); }

}  // namespace

std::string decisionKey(DecisionKind kind, const EpisodeId& after) {
    std::string key = decisionKindName(kind);
    switch (kind) {
        case DecisionKind::Route: return key;
        case DecisionKind::Finale:
        case DecisionKind::Final: return key + ":" + after.route;
        case DecisionKind::Ending: return key + ":" + after.route + "/" + after.series;
    }
    return key;
}

bool isStoryDecision(const std::string& key, const std::string& value) {
    // Every key the story's decisions are saved under, with the kind of its values.
    static const std::map<std::string, DecisionKind> keys = [] {
        std::map<std::string, DecisionKind> out{{decisionKey(DecisionKind::Route, {}), DecisionKind::Route}};
        for (int lead = 1; lead <= 4; ++lead) {
            const std::string route = routeForCharacter(lead);
            for (DecisionKind kind : {DecisionKind::Finale, DecisionKind::Final}) {
                out.emplace(decisionKey(kind, EpisodeId{route, "main", 1, 1}), kind);
            }
            // An ending is chosen after the common chapter of a three-chapter side story.
            for (const auto& series : seriesOfRoute(route)) {
                if (series != "main" && chaptersInSeries(route, series) == 3) {
                    out.emplace(decisionKey(DecisionKind::Ending, EpisodeId{route, series, 1, 1}), DecisionKind::Ending);
                }
            }
        }
        return out;
    }();
    auto found = keys.find(key);
    return found != keys.end() && isDecisionValue(found->second, value);
}

std::string encodeSave(const SaveData& data) {
    json out;
    out["format"] = kFormat;
    out["surname"] = data.surname;
    out["givenName"] = data.givenName;
    out["route"] = data.route;
    out["position"] = data.position ? json(data.position->toString()) : json(nullptr);
    out["returnTo"] = data.returnTo ? json(data.returnTo->toString()) : json(nullptr);
    out["decisions"] = data.decisions;
    out["read"] = data.read;
    return out.dump() + "\n";
}

Result<SaveData> decodeSave(const std::string& text, SaveDamage* damage) {
    SaveDamage found;
    json in = json::parse(text, nullptr, false);
    if (in.is_discarded()) return bad("is not JSON");
    if (!in.is_object()) return bad("is not a JSON object");
    auto format = in.find("format");
    if (format == in.end() || !format->is_number_integer() || format->get<int>() != kFormat) {
        return bad("has no format this reader knows");
    }
    SaveData data;
    auto readText = [&](const char* key, std::string& out) {
        auto it = in.find(key);
        if (it == in.end() || !it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    };
    if (!readText("surname", data.surname) || !readText("givenName", data.givenName) || !readText("route", data.route)) {
        return bad("lacks the names or the route");
    }
    if (!data.route.empty() && routeCharacterNumber(data.route) == 0) return bad("names an unknown route");

    // A place that is no place in the story is left out; the rest of the save stands.
    auto readPlace = [&](const json& value, const char* what, std::optional<LabelAddress>& out, bool& damaged) {
        if (value.is_null()) return;
        const std::string written = writtenIn(value);
        const std::string why = value.is_string() ? notInStory(written) : std::string("no label address");
        if (why.empty()) {
            out = LabelAddress::parse(written).value();
            return;
        }
        damaged = true;
        found.details.push_back(std::string(what) + " '" + excerpt(written) + "' is " + why +
                                ": left out");
    };
    auto position = in.find("position");
    if (position == in.end()) return bad("lacks the position");
    readPlace(*position, "the position", data.position, found.position);
    // A save without "returnTo" has no place to return to.
    if (auto returnTo = in.find("returnTo"); returnTo != in.end()) {
        readPlace(*returnTo, "the place to return to", data.returnTo, found.returnTo);
    }

    auto decisions = in.find("decisions");
    if (decisions == in.end() || !decisions->is_object()) return bad("lacks the decisions");
    LeftOut strayDecisions(found.details);
    for (auto it = decisions->begin(); it != decisions->end(); ++it) {
        if (it->is_string() && isStoryDecision(it.key(), it->get<std::string>())) {
            data.decisions[it.key()] = it->get<std::string>();
            continue;
        }
        strayDecisions.add([&] { return "the decision '" + excerpt(it.key()) + "' is none of the story: left out"; });
    }
    found.decisions = strayDecisions.close("decisions that are none of the story");

    auto read = in.find("read");
    if (read == in.end() || !read->is_array()) return bad("lacks the episodes read");
    LeftOut strayRead(found.details);
    for (const auto& item : *read) {
        if (item.is_string()) {
            auto episode = EpisodeId::parse(item.get<std::string>());
            if (episode && episodeExists(episode.value())) {
                data.read.insert(episode.value().toString());
                continue;
            }
        }
        strayRead.add([&] { return "the episode read '" + excerpt(writtenIn(item)) + "' is no episode of the story: left out"; });
    }
    found.read = strayRead.close("episodes read that are none of the story");
    if (damage) *damage = std::move(found);
    return data;
}

void SaveStore::removeLeftovers() const {
    namespace fs = std::filesystem;
    const fs::path folder = file_.parent_path().empty() ? fs::path(".") : file_.parent_path();
    const std::string prefix = newFilePrefix(file_);
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const long pid = writerOf(name, prefix);
        // A folder by such a name is none of a writer's; a link by it goes, not what it names.
        if (pid < 0 || !writerGone(pid) || it->symlink_status(ec).type() == fs::file_type::directory) continue;
        std::error_code removed;
        fs::remove(it->path(), removed);
    }
}

LoadedSave SaveStore::load() const {
    // What writers killed mid-write left: never read, and of no use now.
    removeLeftovers();
    LoadedSave loaded;
    std::error_code ec;
    const FileText text = readFileAt(file_.string(), fileBound::kSave);
    if (text.fault == FileFault::Missing) return loaded;

    std::string problem;
    if (!text.ok()) {
        problem = "could not be read: " + text.problem;
    } else {
        auto decoded = decodeSave(text.text, &loaded.damage);
        if (decoded) {
            loaded.data = decoded.value();
            loaded.found = true;
            return loaded;
        }
        problem = decoded.error();
    }
    // Keep the bytes for whoever wants to look at them; the next save must not
    // overwrite them.
    std::filesystem::path aside = asideName(file_);
    std::filesystem::rename(file_, aside, ec);
    if (!ec) loaded.keptAside = aside;
    loaded.problem = problem;
    return loaded;
}

Status SaveStore::save(const SaveData& data) const {
    std::error_code ec;
    if (!file_.parent_path().empty()) std::filesystem::create_directories(file_.parent_path(), ec);
    const std::string text = encodeSave(data);
    // What the next start could not read is never written: the save on disk stays.
    if (text.size() > fileBound::kSave) {
        return Error{"cannot write " + file_.string() + ": the save would be larger than " +
                     std::to_string(fileBound::kSave >> 20) + " MiB"};
    }

    // The new file has a name of this writer's own and is made afresh: another reader
    // open on the same folder never writes into it nor renames it half written, and
    // nothing standing by that name (a file, FIFO or link) is written through.
    static std::atomic<unsigned> serial{0};
    const std::string base = file_.string() + ".new-" + std::to_string(::getpid()) + "-";
    std::string temp;
    const int fd = openFreshFile([&](int) { return base + std::to_string(serial++); }, 0600, temp);
    if (fd < 0) return Error{"cannot write " + temp + ": " + std::strerror(errno)};
    bool written = writeAndSync(fd, text);
    int saved = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        saved = errno;
    }
    if (!written) {
        ::unlink(temp.c_str());
        return Error{"cannot write " + temp + ": " + std::strerror(saved)};
    }
    if (::rename(temp.c_str(), file_.c_str()) != 0) {
        saved = errno;
        ::unlink(temp.c_str());
        return Error{"cannot replace " + file_.string() + ": " + std::strerror(saved)};
    }
    // The rename itself must reach the disk too.
    std::filesystem::path folder = file_.parent_path().empty() ? "." : file_.parent_path();
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

}  // namespace story::app
