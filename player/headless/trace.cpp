/*
 * Turns each callback of the story engine into one JSON object on its own line of `out_`. A
 * callback gathers its values, has them escaped by `d`, either through `event` or in a string
 * joined by hand, and passes the result to `line`. Pictures and clips also go through
 * `checkAsset`, which writes to `log_` alone, so a missing file never alters the trace. The
 * constructor settles whether those look-ups happen at all.
 */
#include "headless/trace.h"

#include <filesystem>
#include <nlohmann/json.hpp>

namespace story::headless {

using nlohmann::json;

namespace {

// Bad UTF-8 in a script must not bring the runner down: it is replaced, not thrown.
std::string d(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

// {"event":NAME, ...fields}: "event" first, the fields in key order.
std::string event(const char* name, const json& fields = json::object()) {
    // With `clip` and the field `action` set to `stop`, the result is
    // `{"event":"clip","action":"stop"}`. Joining by hand keeps `event` in front, since inside the
    // object it would be sorted among the fields.
    std::string text = "{\"event\":" + d(name);
    for (auto& [key, value] : fields.items()) text += "," + d(key) + ":" + d(value);
    return text + "}";
}

}  // namespace

TraceWriter::TraceWriter(std::ostream& out, std::ostream& log, std::string assetFolder)
    : out_(out), log_(log), assets_(std::move(assetFolder)) {
    // With an error code a failed look-up yields false instead of throwing, so an unreadable
    // folder counts as absent.
    std::error_code ec;
    if (!assets_.empty() && !std::filesystem::is_directory(assets_, ec)) {
        log_ << "storyplayer: no asset folder at " << assets_ << ": every picture is a stand-in, every clip silent\n";
        // An empty `assets_` turns `checkAsset` off, so one message stands in for a report on
        // every path.
        assets_.clear();
    }
}

// One object a line holds because `d` writes compact JSON, where a newline inside a string comes
// out escaped.
void TraceWriter::line(const std::string& text) { out_ << text << '\n'; }

void TraceWriter::checkAsset(const std::string& path) {
    // Only missing paths are remembered; one that was found is looked up again at its next use.
    if (assets_.empty() || reported_.count(path)) return;
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::path(assets_) / path, ec)) {
        reported_.insert(path);
        log_ << "storyplayer: missing " << path
             << (path.rfind("sound/", 0) == 0 ? " (the clip stays silent)\n" : " (a stand-in is drawn)\n");
    }
}

void TraceWriter::labelEntered(const LabelAddress& address) {
    line(event("label", {{"address", address.toString()}}));
}

void TraceWriter::staged(const StageView& stage) {
    // Node order "1".."6" as keys; nlohmann sorts object keys, which keeps that order.
    json nodes = json::object();
    // Empty slots are skipped but keep their number: with only the first and third filled, the
    // keys are "1" and "3". Keys sort as text, so "10" would land before "2".
    for (std::size_t i = 0; i < stage.nodes.size(); ++i) {
        if (stage.nodes[i].path.empty()) continue;
        nodes[std::to_string(i + 1)] = stage.nodes[i].path;
        checkAsset(stage.nodes[i].path);
    }
    line(event("stage", {{"nodes", nodes}}));
}

void TraceWriter::revealed(bool fade) { line(event("reveal", {{"how", fade ? "fade" : "cut"}})); }
void TraceWriter::impact() { line(event("impact")); }
void TraceWriter::scroll() { line(event("scroll")); }
void TraceWriter::fadeOut() { line(event("fadeout")); }

void TraceWriter::clipPlay(const std::string& path) {
    checkAsset(path);
    line(event("clip", {{"action", "play"}, {"path", path}}));
}

void TraceWriter::clipStop() { line(event("clip", {{"action", "stop"}})); }

void TraceWriter::text(const WindowView& window) {
    json fields = json::object();
    fields["kind"] = window.narration ? "narration" : "speech";
    // Narration gets a null plate whatever `window.plate` holds.
    fields["plate"] = window.narration ? json(nullptr) : json(window.plate);
    fields["lines"] = window.lines;
    // Written in this order: kind, plate, lines.
    line("{\"event\":\"text\",\"kind\":" + d(fields["kind"]) + ",\"plate\":" + d(fields["plate"]) +
         ",\"lines\":" + d(fields["lines"]) + "}");
}

void TraceWriter::waitTap() { line(event("wait", {{"for", "tap"}})); }

void TraceWriter::options(const std::vector<std::string>& captions) {
    // An empty list still gives a line, with `captions` as `[]`.
    line(event("options", {{"captions", captions}}));
}

void TraceWriter::picked(int option, const std::string& target) {
    line("{\"event\":\"pick\",\"option\":" + std::to_string(option) + ",\"target\":" + d(json(target)) + "}");
}

void TraceWriter::episodeEnded(const EpisodeId& episode) {
    line(event("episode-end", {{"episode", episode.toString()}}));
}

void TraceWriter::decided(DecisionKind kind, const std::string& value) {
    line("{\"event\":\"decision\",\"kind\":" + d(json(decisionKindName(kind))) + ",\"value\":" +
         d(json(value)) + "}");
}

void TraceWriter::notBuilt(const EpisodeId& episode) {
    line(event("not-built", {{"episode", episode.toString()}}));
}

void TraceWriter::seriesEnded(const EpisodeId& last) {
    line(event("series-end", {{"episode", last.toString()}}));
}

void TraceWriter::storyEnded(const EpisodeId& last) {
    line(event("story-end", {{"episode", last.toString()}}));
}

void TraceWriter::error(const std::string& address, const std::string& message) {
    line("{\"event\":\"error\",\"address\":" + d(json(address)) + ",\"message\":" + d(json(message)) + "}");
}

void TraceWriter::stopped(const std::string& reason, const std::map<std::string, std::string>& fields) {
    json all(fields);
    // Set last, so `reason` replaces a field of the same name.
    all["reason"] = reason;
    line(event("stopped", all));
}

void TraceWriter::stopped(const std::string& reason, const std::map<std::string, long>& fields) {
    // Values stay numbers here: `limit` 5 is written as `"limit":5`, without quotes.
    json all(fields);
    all["reason"] = reason;
    line(event("stopped", all));
}

}  // namespace story::headless
