#include "app/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>

#include "app/name_rules.h"
#include "core/file_read.h"
#include "core/story_order.h"

namespace story::app {

namespace {

constexpr int kFormat = 1;

using nlohmann::json;

Error bad(const std::string& what) { return Error{"the save " + what}; }

// Writes all of `text` to `fd`, then forces it to the disk.
bool writeAndSync(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0;
}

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

}  // namespace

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
    return out.dump(2) + "\n";
}

Result<SaveData> decodeSave(const std::string& text) {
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
    // The names as name entry would take them (empty: not asked yet): a name that
    // breaks a line or outgrows its room would reach every plate and text.
    auto refused = [](const std::string& name, NameField field) {
        return !name.empty() && !checkName(name, field).empty();
    };
    if (refused(data.surname, NameField::Surname) || refused(data.givenName, NameField::GivenName)) {
        return bad("holds a name that name entry would refuse");
    }

    auto position = in.find("position");
    if (position == in.end()) return bad("lacks the position");
    if (position->is_string()) {
        auto address = LabelAddress::parse(position->get<std::string>());
        if (!address) return bad("holds a position that is no label address: " + address.error());
        data.position = address.value();
    } else if (!position->is_null()) {
        return bad("holds a position that is no label address");
    }

    // A save without "returnTo" has no place to return to.
    auto returnTo = in.find("returnTo");
    if (returnTo != in.end() && returnTo->is_string()) {
        auto address = LabelAddress::parse(returnTo->get<std::string>());
        if (!address) return bad("holds a place to return to that is no label address: " + address.error());
        data.returnTo = address.value();
    } else if (returnTo != in.end() && !returnTo->is_null()) {
        return bad("holds a place to return to that is no label address");
    }

    auto decisions = in.find("decisions");
    if (decisions == in.end() || !decisions->is_object()) return bad("lacks the decisions");
    for (auto it = decisions->begin(); it != decisions->end(); ++it) {
        if (!it->is_string()) return bad("holds a decision that is not a text");
        data.decisions[it.key()] = it->get<std::string>();
    }

    auto read = in.find("read");
    if (read == in.end() || !read->is_array()) return bad("lacks the episodes read");
    for (const auto& item : *read) {
        if (!item.is_string()) return bad("holds an episode read that is no episode");
        auto episode = EpisodeId::parse(item.get<std::string>());
        if (!episode || !episodeExists(episode.value())) return bad("holds an episode read that is no episode");
        data.read.insert(item.get<std::string>());
    }
    return data;
}

LoadedSave SaveStore::load() const {
    LoadedSave loaded;
    std::error_code ec;
    const FileText text = readFileAt(file_.string(), fileBound::kSave);
    if (text.fault == FileFault::Missing) return loaded;

    std::string problem;
    if (!text.ok()) {
        problem = "could not be read: " + text.problem;
    } else {
        auto decoded = decodeSave(text.text);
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
    std::filesystem::path temp = file_;
    temp += ".new";
    const std::string text = encodeSave(data);

    // The new file's name is the save's own: a file, FIFO or link standing there (left by
    // a crash, or put there) goes first, and the file is made afresh. A folder stays, and
    // the save fails.
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(temp, ec))) std::filesystem::remove(temp, ec);
    int fd = openForWriting(temp.string(), 0600);
    if (fd < 0) return Error{"cannot write " + temp.string() + ": " + std::strerror(errno)};
    bool written = writeAndSync(fd, text);
    int saved = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        saved = errno;
    }
    if (!written) {
        std::filesystem::remove(temp, ec);
        return Error{"cannot write " + temp.string() + ": " + std::strerror(saved)};
    }
    if (::rename(temp.c_str(), file_.c_str()) != 0) {
        saved = errno;
        std::filesystem::remove(temp, ec);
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
